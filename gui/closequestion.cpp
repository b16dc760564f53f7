/*
 * Asks before the main window closes, unless an earlier OK with the box ticked was stored in the
 * answers file. The file is read on each call and written only after such an answer. An empty path
 * means nothing is read or stored, so the question is then asked every time.
 */
#include "gui/closequestion.h"

#include "gui/userdialogs.h"
#include "lang/additionaltexts.h"
#include "storage/inifile.h"

namespace huevane {

namespace {

constexpr char kSection[] = "DontShowMeThisDialogAgain";
constexpr char kRemembered[] = "OK";

}  // namespace

bool AskCloseQuestion(QWidget *owner, const QString &answersPath, const QString &question) {
  if (!answersPath.isEmpty() &&
      ReadIniFile(answersPath).ReadString(kSection, kCloseQuestionValueName, "") == kRemembered) {
    return true;
  }
  bool dontAskAgain = false;
  const auto answer = TUserDialogs::MessageWithCheck(owner, QMessageBox::Question, QString(), question,
                                                     QMessageBox::Ok | QMessageBox::Cancel,
                                                     AdditionalText("Do not ask again"), dontAskAgain);
  if (answer != QMessageBox::Ok) return false;
  if (dontAskAgain && !answersPath.isEmpty()) {
    // Read afresh just before writing, so the file's other values are written back with it.
    TIniDocument answers = ReadIniFile(answersPath);
    answers.WriteString(kSection, kCloseQuestionValueName, kRemembered);
    // Not being able to remember the answer must not keep the window open.
    QString ignored;
    (void)WriteIniFile(answers, answersPath, &ignored);
  }
  return true;
}

}  // namespace huevane
