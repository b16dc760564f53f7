#pragma once
// The fixture of tests that run the picker as separate processes: the X display, a
// second X client to watch the picker's windows with, and surroundings of its own.

#include "tests/support/pickerprocess.h"
#include "tests/support/xclient.h"
#include "tests/support/xdisplay.h"

#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace huevane::test {

class PickerTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_NE(EnsureGuiApp(), nullptr);
    client = std::make_unique<TXClient>();
    ASSERT_TRUE(client->Ok());
    env = PickerEnvironment(tmp.path());
    ASSERT_FALSE(env.isEmpty());
  }

  QTemporaryDir tmp;
  QProcessEnvironment env;  // for the pickers the test starts
  std::unique_ptr<TXClient> client;
};

}  // namespace huevane::test
