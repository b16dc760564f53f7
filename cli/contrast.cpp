// huevane-cli contrast: the WCAG 2 contrast ratio of two colours and what it passes.

#include "cli/arguments.h"
#include "cli/commands.h"
#include "cli/output.h"
#include "model/contrast.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace huevane::cli {

namespace {

constexpr std::string_view kCommand = "contrast";
constexpr std::string_view kUsage =
    "usage: huevane-cli contrast [--json] A B\n"
    "  The WCAG 2 contrast ratio of the colours A and B (either may be the text), and\n"
    "  whether it passes levels AA and AAA for normal and for large text:\n"
    "    Contrast 4.48:1\n"
    "    Normal text: AA Fail, AAA Fail\n"
    "    Large text: AA Pass, AAA Fail\n"
    "  --json prints one JSON object instead, for scripts:\n"
    "    {\"large\":{\"aa\":true,\"aaa\":false},\"normal\":{\"aa\":false,\"aaa\":false},\n"
    "     \"ratio\":4.478089453577214,\"shown\":\"4.48\"}\n"
    "  (\"ratio\" is the full value, which the verdicts judge; \"shown\" is the text\n"
    "  above, always with a decimal point).\n";

// A flag with no value. It is the command's only option, because RunContrast does not add `--to`
// or `--no-hash`.
constexpr OptionSpec kJsonOption{"--json", false};

const char *PassOrFail(bool pass) { return pass ? "Pass" : "Fail"; }

std::string VerdictLine(const char *caption, bool aa, bool aaa) {
  return std::string(caption) + ": AA " + PassOrFail(aa) + ", AAA " + PassOrFail(aaa) + "\n";
}

// The human-readable text uses the user's decimal separator.
std::string Text(double ratio, const TContrastVerdict &verdict) {
  return "Contrast " + FormatContrastRatio(ratio, UserDecimalSeparator()) + ":1\n" +
         VerdictLine("Normal text", verdict.normalAA, verdict.normalAAA) +
         VerdictLine("Large text", verdict.largeAA, verdict.largeAAA);
}

std::string Json(double ratio, const TContrastVerdict &verdict) {
  // The "shown" field is formatted without the user's separator. QJsonObject keeps its keys
  // sorted, which is why the usage example lists "large" before "ratio".
  const QJsonObject object{
      {"ratio", ratio},
      {"shown", QString::fromStdString(FormatContrastRatio(ratio))},
      {"normal", QJsonObject{{"aa", verdict.normalAA}, {"aaa", verdict.normalAAA}}},
      {"large", QJsonObject{{"aa", verdict.largeAA}, {"aaa", verdict.largeAAA}}},
  };
  // Compact JSON puts the whole object on one line, with a newline added.
  return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString() + "\n";
}

}  // namespace

int RunContrast(const Args &args) {
  std::string error;
  // ParseArgs is called directly rather than through ReadCommandLine, so `--to` and `--no-hash`
  // are unknown options for this command.
  const std::optional<ParsedArgs> parsed = ParseArgs(args, {kJsonOption}, error);
  if (!parsed) return UsageError(kCommand, error, kUsage);
  if (parsed->help) return PrintUsage(kUsage);
  if (parsed->operands.size() != 2) return UsageError(kCommand, "two colours are needed", kUsage);
  // Both operands are read before either is checked, so when both are unreadable, both are
  // reported.
  const std::optional<TColor> a = ReadColor(kCommand, parsed->operands[0]);
  const std::optional<TColor> b = ReadColor(kCommand, parsed->operands[1]);
  if (!a || !b) return kExitUnreadable;

  const double ratio = ContrastRatio(*a, *b);
  // The verdicts judge the full ratio, not the rounded text. For example, 4.478 shows as 4.48 but
  // still fails AA for normal text.
  const TContrastVerdict verdict = JudgeContrast(ratio);
  WriteOut(parsed->Has(kJsonOption.name) ? Json(ratio, verdict) : Text(ratio, verdict));
  return FinishOutput(kCommand) ? kExitOk : kExitUnreadable;
}

}  // namespace huevane::cli
