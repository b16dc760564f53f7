/*
 * Checks WithoutMnemonic on UTF-8 captions. A lone '&' is dropped, '&&' becomes '&' and a final
 * '&' stays. A bracketed one-character key such as "(&O)" is removed whole only at the end,
 * optionally before an ellipsis or newline, and the emoji case shows a multibyte key counts as one
 * character.
 */
#include "lang/mnemonics.h"

#include <gtest/gtest.h>

using namespace huevane;

TEST(Mnemonics, WithoutMnemonicDropsTheMarkAndOnlyATrailingAppendedForm) {
  const std::pair<const char *, const char *> cases[] = {
      {"&Open", "Open"},
      {"R&&D", "R&D"},
      {"Trailing&", "Trailing&"},
      {"開く(&O)", "開く"},
      {"保存(&S)...", "保存..."},
      {"保存(&S)\u2026", "保存\u2026"},
      {"保存(&S)\n", "保存\n"},
      {"(&\U0001F600)", ""},
      // Not the appended form: inside the caption, a doubled '&', or a longer key.
      {"A(&B)C", "A(B)C"},
      {"A(&&)", "A(&)"},
      {"A(&BC)", "A(BC)"},
      {"A(&B)..x", "A(B)..x"},
      {"(&)", "()"},
  };
  for (const auto &[caption, plain] : cases) {
    EXPECT_EQ(WithoutMnemonic(QString::fromUtf8(caption)).toStdString(), plain) << caption;
  }
}
