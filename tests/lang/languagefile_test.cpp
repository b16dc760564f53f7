// Checks the form of the built-in language table, so that a broken or
// misplaced translation is caught before it ships.

#include <gtest/gtest.h>

#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

// clang-format off
constexpr std::array<std::string_view, 31> kLanguages = {
    "English", "Arabic", "Bulgarian", "Catalan", "Chinese (Traditional)", "Croatian",
    "Czech", "Danish", "Dutch", "Finnish", "French", "German", "Greek", "Hungarian",
    "Italian", "Japanese", "Norwegian", "Polish", "Portuguese", "Romanian", "Russian",
    "Slovak", "Spanish", "Swedish", "Thai", "Turkish", "Serbian (Cyrillic)",
    "Chinese (Simplified)", "Afrikaans", "Korean", "Slovenian"};
// clang-format on

// clang-format off
constexpr std::array<std::string_view, 42> kKeys = {
    "Options", "Zoom", "Disable", "Stay on Top", "Hotkeys", "Colour Wheels", "Colour List", "Open",
    "Save As...", "Clear All", "Help", "Online Help", "About", "Copy Value",
    "Copy current colour value to clipboard", "Colour editor and Harmonious colour finder",
    "Copy to Clipboard", "Delete Colour", "Comment Colour", "Show # in HTML code",
    "Colour Sample Area", "1 Pixel (Precise)", "3 by 3 Average", "5 by 5 Average",
    "Number of Colours", "Tools", "Text", "Select a new hotkey combination by pressing the keys.",
    "OK", "Cancel", "Background", "Current Color", "Triad", "Complement", "Version", "Licence",
    "Home Page", "RGB Color Wheel", "RYB Color Wheel",
    "Colour wheel cannot be created for black, white and neutral greys (they do not contain "
    "colour), or if there is no colour picked by the user.",
    "The hotkey %s is already assigned to another application. Please specify a different "
    "hotkey using the Options menu item.",
    "Are you sure you want to close Huevane? All picked colors will be lost unless you saved "
    "the color history."};
// clang-format on
constexpr std::size_t kFormatKey = 40;  // 0-based index of the hotkey message

// The [English] values that differ from their keys.
const std::map<std::string_view, std::string_view> kEnglishValues = {
    {"Current Color", "Selected Colour"},
    {"Complement", "Complementary"},
    {"Home Page", "Home page"},
    {"RGB Color Wheel", "RGB Colour Wheel"},
    {"RYB Color Wheel", "RYB Colour Wheel"},
    {"Are you sure you want to close Huevane? All picked colors will be lost unless you saved "
     "the color history.",
     "Are you sure you want to close Huevane? All picked colours will be lost unless you saved "
     "the colour list."},
};

// One language section, with values in kKeys order.
struct Section {
  std::string name;
  std::vector<std::string> values;
};

class LanguageFile : public ::testing::Test {
protected:
  // Loads the built-in table as raw bytes, so the checks see its exact encoding and line endings.
  void SetUp() override {
    QFile file(":/LANGUAGES");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    text.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  }

  // Splits at CR LF; the text must end with one.
  std::vector<std::string> Lines() const {
    // Splits at CR LF only. Text after the last CR LF is dropped, and a lone LF stays inside a
    // line.
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
      const std::size_t end = text.find("\r\n", pos);
      if (end == std::string::npos) break;
      lines.push_back(text.substr(pos, end - pos));
      pos = end + 2;
    }
    return lines;
  }

  // Reads the sections after line 1, failing on any departure from the form.
  std::vector<Section> Sections() const {
    std::vector<std::string> lines = Lines();
    std::vector<Section> sections;
    // Starts at index 1, skipping the ";Language file" line.
    std::size_t i = 1;
    while (i < lines.size()) {
      const std::string &header = lines[i];
      // A header needs at least "[x]"; an empty name is refused.
      if (header.size() < 3 || header.front() != '[' || header.back() != ']') {
        ADD_FAILURE() << "line " << i + 1 << ": section header expected, found \"" << header << "\"";
        return sections;
      }
      // Expects the header followed by one line per kKeys entry, in the same order, each starting
      // "key = ". With the header at index 1, the keys take indices 2 to 43.
      Section section{header.substr(1, header.size() - 2), {}};
      for (std::size_t k = 0; k < kKeys.size(); ++k) {
        const std::size_t n = i + 1 + k;
        const std::string prefix = std::string(kKeys[k]) + " = ";
        if (n >= lines.size() || lines[n].rfind(prefix, 0) != 0) {
          ADD_FAILURE() << section.name << ": line " << n + 1 << " must start with \"" << prefix << "\"";
          return sections;
        }
        section.values.push_back(lines[n].substr(prefix.size()));
      }
      sections.push_back(std::move(section));
      // Skips the header and its 42 key lines.
      i += 1 + kKeys.size();
      if (i < lines.size()) {
        // Between sections exactly one blank line must appear, so the next header comes at index
        // 45 after the first section.
        if (!lines[i].empty()) {
          ADD_FAILURE() << "line " << i + 1 << ": one empty line must separate the sections";
          return sections;
        }
        ++i;
        // A blank line with nothing after it means the text ended with CR LF CR LF, an extra line
        // break.
        if (i >= lines.size()) ADD_FAILURE() << "the text must end with the last entry's CR LF";
      }
    }
    return sections;
  }

  std::string text;
};

TEST_F(LanguageFile, IsUtf8WithBomAndCrLfThroughout) {
  // The text must start with the UTF-8 byte order mark and the comment line.
  ASSERT_EQ(text.rfind("\xEF\xBB\xBF;Language file\r\n", 0), 0u) << "BOM and \";Language file\" first";
  ASSERT_GE(text.size(), 2u);
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
  // Every CR must be followed by LF, and every LF preceded by CR.
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      ASSERT_TRUE(i + 1 < text.size() && text[i + 1] == '\n') << "lone CR at byte " << i;
    } else if (text[i] == '\n') {
      ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << "lone LF at byte " << i;
    }
  }
  // The decoded text is not needed; decoding only serves to set hasError() on invalid UTF-8.
  QStringDecoder decoder(QStringDecoder::Utf8);
  [[maybe_unused]] const QString decoded = decoder.decode(QByteArrayView(text.data(), qsizetype(text.size())));
  EXPECT_FALSE(decoder.hasError()) << "not valid UTF-8";
}

TEST_F(LanguageFile, SectionsHoldEveryKeyInOrderWithUsableValues) {
  const std::vector<Section> sections = Sections();
  ASSERT_FALSE(sections.empty());
  ASSERT_EQ(sections.front().name, "English");
  std::size_t expectedAt = 0;  // sections must follow the listed order
  for (const Section &section : sections) {
    SCOPED_TRACE(section.name);
    // The search starts after the previous section's place in kLanguages, so sections must follow
    // that order with no repeats. Gaps are allowed here and are reported by
    // HoldsAllThirtyOneLanguages.
    const auto it = std::find(kLanguages.begin() + expectedAt, kLanguages.end(), section.name);
    ASSERT_NE(it, kLanguages.end()) << "unknown, repeated or misplaced section";
    expectedAt = static_cast<std::size_t>(it - kLanguages.begin()) + 1;
    for (std::size_t k = 0; k < kKeys.size(); ++k) {
      const std::string &value = section.values[k];
      SCOPED_TRACE(std::string(kKeys[k]));
      EXPECT_FALSE(value.empty());
      EXPECT_TRUE(value.find_first_of("\r\n") == std::string::npos);
      // The first and last bytes must be above 32, the space. The unsigned cast lets non-ASCII
      // UTF-8 bytes, 128 and up, pass.
      EXPECT_TRUE(value.empty() ||
                  (static_cast<unsigned char>(value.front()) > 32 && static_cast<unsigned char>(value.back()) > 32))
          << "blanks around the value";
      const std::size_t placeholder = value.find("%s");
      // Only the hotkey message takes a format argument: it must hold "%s" and no other '%'.
      if (k == kFormatKey) {
        EXPECT_NE(placeholder, std::string::npos) << "\"%s\" missing";
        EXPECT_EQ(std::count(value.begin(), value.end(), '%'), 1) << "\"%s\" once and no other %";
      }
      // If a key contains the product name, its translation must keep it.
      if (value.find("Huevane") == std::string::npos) {
        EXPECT_EQ(std::string(kKeys[k]).find("Huevane"), std::string::npos) << "product name lost";
      }
    }
  }
  // Each [English] value must equal its key unless kEnglishValues lists a different text.
  const Section &english = sections.front();
  for (std::size_t k = 0; k < kKeys.size(); ++k) {
    const auto special = kEnglishValues.find(kKeys[k]);
    EXPECT_EQ(english.values[k], special == kEnglishValues.end() ? kKeys[k] : special->second);
  }
}

// Fails while translations are still missing from the file.
TEST_F(LanguageFile, HoldsAllThirtyOneLanguages) {
  // Collects every missing language, so that a single failure names them all rather than only the
  // first.
  std::vector<std::string> missing;
  const std::vector<Section> sections = Sections();
  for (std::string_view name : kLanguages) {
    if (std::none_of(sections.begin(), sections.end(), [&](const Section &s) { return s.name == name; })) {
      missing.emplace_back(name);
    }
  }
  std::string list;
  for (const std::string &name : missing) list += " [" + name + "]";
  EXPECT_TRUE(missing.empty()) << "missing sections:" << list;
}

}  // namespace
