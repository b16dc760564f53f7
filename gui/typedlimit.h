#pragma once
// A character limit for what the user types into a line edit. Unlike QLineEdit's
// maxLength it leaves texts the program sets alone, so a long hint is shown whole.

#include <QValidator>

class TTypedLengthLimit : public QValidator {
  Q_OBJECT

public:
  TTypedLengthLimit(int limit, QObject *parent) : QValidator(parent), FLimit(limit) {}

  State validate(QString &input, int &) const override {
    // Typing into a longer text the program put there is refused; shortening it is not.
    return input.size() <= FLimit ? Acceptable : Invalid;
  }

private:
  int FLimit;
};
