// The palettes GIMP itself ships (Debian's gimp-data, unpacked by
// scripts/gimp-palettes.sh into the folder HUEVANE_GIMP_PALETTES names) read whole,
// and the lines written for them byte for byte as GIMP wrote them.

#include "storage/colorlistfile.h"
#include "tests/support/files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <vector>

using namespace huevane;
using huevane::test::ReadAll;

namespace {

QStringList ShippedPalettes() {
  const QDir dir(qEnvironmentVariable("HUEVANE_GIMP_PALETTES"));
  QStringList files;
  for (const QString &name : dir.entryList({"*.gpl"}, QDir::Files, QDir::Name)) files << dir.filePath(name);
  return files;
}

std::vector<TColor> Colors(const TColorList &list) { return {list.begin(), list.end()}; }

}  // namespace

TEST(ShippedGimpPalettes, ReadWholeAndWrittenAsGimpWritesThem) {
  const QStringList files = ShippedPalettes();
  if (files.isEmpty()) GTEST_SKIP() << "no GIMP palettes: scripts/gimp-palettes.sh could not fetch gimp-data";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // A colour line as GIMP writes one, counted without the reader under test.
  const QRegularExpression colourLine(R"(^\s*\d+\s+\d+\s+\d+(\s.*)?$)");
  const QRegularExpression gimpLine(R"(^[ \d]{3} [ \d]{3} [ \d]{3}\t(\S.*\S|\S)$)");
  std::size_t comparedLines = 0;
  for (const QString &file : files) {
    SCOPED_TRACE(file.toStdString());
    const QList<QByteArray> lines = ReadAll(file).split('\n');
    std::size_t expected = 0;
    for (const QByteArray &line : lines) expected += colourLine.match(QString::fromUtf8(line)).hasMatch();

    TColorList list;
    TComments comments;
    const TColorListLoad load = LoadColorList(file, list, comments);
    ASSERT_EQ(load.status, TLoadStatus::Loaded) << load.error.toStdString();
    EXPECT_EQ(list.Count(), expected);
    EXPECT_GT(expected, 0u);

    // Written again, it reads back to the same list.
    const QString copy = dir.filePath("copy.gpl");
    QString error;
    ASSERT_TRUE(SaveColorListAsGimpPalette(copy, list, comments, &error)) << error.toStdString();
    TColorList back;
    TComments backComments;
    ASSERT_EQ(LoadColorList(copy, back, backComments).status, TLoadStatus::Loaded);
    EXPECT_EQ(Colors(back), Colors(list));
    for (TColor c : list) EXPECT_EQ(backComments.GetComment(c), comments.GetComment(c));

    // Each colour line GIMP wrote with a label is the line written for that entry,
    // where the entry kept that label (a colour met again takes the later one).
    const QList<QByteArray> written = ReadAll(copy).split('\n');
    std::size_t entry = 0;
    for (const QByteArray &line : lines) {
      if (!colourLine.match(QString::fromUtf8(line)).hasMatch()) continue;
      const std::size_t index = entry++;
      if (!gimpLine.match(QString::fromUtf8(line)).hasMatch()) continue;
      if (comments.GetComment(list.At(index)) != line.mid(line.indexOf('\t') + 1).toStdString()) continue;
      EXPECT_EQ(written.at(qsizetype(index) + 4), line);
      ++comparedLines;
    }
  }
  EXPECT_GT(comparedLines, 1000u);
}
