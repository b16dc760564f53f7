#pragma once
// The question before the main window closes. A check box under it suppresses it in
// future; that answer is remembered per user in a small file of its own (not the
// settings file, which can live beside a portable program).

#include <QString>

class QWidget;

namespace huevane {

// The value name the remembered answer is kept under.
inline constexpr char kCloseQuestionValueName[] = "{46FF719E-48AA-4FCC-80F9-B376FBF72F6F}";

// True when the window may close: OK now, or an answer remembered in `answersPath`.
// Asks with OK and Cancel and an empty title; OK with the box ticked is remembered.
bool AskCloseQuestion(QWidget *owner, const QString &answersPath, const QString &question);

}  // namespace huevane
