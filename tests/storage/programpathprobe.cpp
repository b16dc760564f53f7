// Stands in for the program in the program-path tests: for every line on standard
// input it prints, tab-separated, the program's path taken at start, the path read
// now, and where the settings go for its own arguments.

#include "storage/programfiles.h"

#include <QStringList>

#include <iostream>
#include <string>

int main(int argc, char **argv) {
  QStringList arguments;
  for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  std::string line;
  while (std::getline(std::cin, line)) {
    std::cout << huevane::ProgramFilePath().toStdString() << '\t' << huevane::RunningProgramFilePath().toStdString()
              << '\t' << huevane::SettingsFilePath(arguments).toStdString() << std::endl;
  }
  return 0;
}
