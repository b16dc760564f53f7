// The writer in a process of its own, for the tests that kill it halfway through a
// save (a file-size limit ends it with SIGXFSZ after a chosen number of bytes).
//   atomic_write_probe write TARGET SOURCE   saves SOURCE's bytes as TARGET
//   atomic_write_probe recover TARGET        what a start does before reading TARGET

#include "storage/atomicfile.h"

#include <QFile>

#include <cstdio>
#include <cstring>

int main(int argc, char **argv) {
  if (argc == 4 && std::strcmp(argv[1], "write") == 0) {
    QFile source(QString::fromLocal8Bit(argv[3]));
    if (!source.open(QIODevice::ReadOnly)) return 2;
    QString error;
    if (huevane::WriteFileAtomically(QString::fromLocal8Bit(argv[2]), source.readAll(), &error)) return 0;
    std::fprintf(stderr, "%s\n", error.toLocal8Bit().constData());
    return 1;
  }
  if (argc == 3 && std::strcmp(argv[1], "recover") == 0) {
    huevane::RecoverInterruptedWrite(QString::fromLocal8Bit(argv[2]));
    return 0;
  }
  return 2;
}
