/*
 * Calls the handler and shows anything it throws as a critical message over owner, with what()
 * text for a std::exception.
 */
#include "gui/guarded.h"

#include "gui/userdialogs.h"

#include <exception>

namespace huevane {

void Guarded(QWidget *owner, const std::function<void()> &handler) {
  try {
    handler();
  } catch (const std::exception &error) {
    TUserDialogs::Message(owner, QMessageBox::Critical, QString(), QString::fromLocal8Bit(error.what()));
  } catch (...) {
    TUserDialogs::Message(owner, QMessageBox::Critical, QString(), QStringLiteral("Unexpected error."));
  }
}

}  // namespace huevane
