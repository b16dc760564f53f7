#include "model/listhistory.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace huevane;

namespace {

constexpr TColor kRed = 0x0000FF;
constexpr TColor kGreen = 0x00FF00;
constexpr TColor kBlue = 0xFF0000;
constexpr TColor kGrey = 0x808080;

// What the user sees of the list: the entries and the comments of the colours used here
// (whether one is stored, and its text).
struct TState {
  std::vector<TColor> colors;
  std::vector<std::pair<bool, std::string>> comments;
  bool operator==(const TState &) const = default;
};

TState StateOf(const TColorList &list, const TComments &comments) {
  TState state{{list.begin(), list.end()}, {}};
  for (TColor c : {kRed, kGreen, kBlue, kGrey}) state.comments.emplace_back(comments.Has(c), comments.GetComment(c));
  return state;
}

class ListHistory : public ::testing::Test {
protected:
  TState State() const { return StateOf(list, comments); }

  TColorList list;
  TComments comments;
  TListHistory history{list, comments};
};

// Every kind of change, undone one by one back to the start and redone to the end, passes
// through exactly the states it went through, and tells the view what moved.
TEST_F(ListHistory, EveryChangeUndoesAndRedoesThroughTheSameStates) {
  struct TCase {
    const char *what;
    std::function<void()> change;
    TListChange undone;  // what undoing it reports
    TListChange redone;
  };
  const TCase cases[] = {
      {"pick", [&] { history.InsertTop(kRed); }, {TListChange::Removed, 0}, {TListChange::Inserted, 0}},
      {"pick", [&] { history.InsertTop(kGreen); }, {TListChange::Removed, 0}, {TListChange::Inserted, 0}},
      {"pick", [&] { history.InsertTop(kBlue); }, {TListChange::Removed, 0}, {TListChange::Inserted, 0}},
      {"new comment",
       [&] { history.SetComment(kGreen, "leaf"); },
       {TListChange::Relabelled},
       {TListChange::Relabelled}},
      {"changed comment",
       [&] { history.SetComment(kGreen, ""); },
       {TListChange::Relabelled},
       {TListChange::Relabelled}},
      {"delete in the middle", [&] { history.Delete(1); }, {TListChange::Inserted, 1}, {TListChange::Removed, 1}},
      {"clear", [&] { history.Clear(); }, {TListChange::Replaced}, {TListChange::Replaced}},
      {"open",
       [&] {
         TColorList loaded;
         loaded.Append(kGrey);
         TComments loadedComments;
         loadedComments.SetComment(kGrey, "from the file");
         history.Replace(std::move(loaded), std::move(loadedComments));
       },
       {TListChange::Replaced},
       {TListChange::Replaced}},
      {"pick after open", [&] { history.InsertTop(kRed); }, {TListChange::Removed, 0}, {TListChange::Inserted, 0}},
  };
  const auto same = [](TListChange a, TListChange b) { return a.kind == b.kind && a.index == b.index; };

  std::vector<TState> states{State()};
  for (const TCase &c : cases) {
    c.change();
    states.push_back(State());
    ASSERT_NE(states.back(), states[states.size() - 2]) << c.what << " changed nothing";
  }
  EXPECT_EQ(State().colors, (std::vector<TColor>{kRed, kGrey}));

  for (std::size_t i = std::size(cases); i-- > 0;) {
    ASSERT_TRUE(history.CanUndo());
    EXPECT_TRUE(same(history.Undo(), cases[i].undone)) << "undoing " << cases[i].what;
    EXPECT_EQ(State(), states[i]) << "undoing " << cases[i].what;
  }
  EXPECT_FALSE(history.CanUndo());
  EXPECT_EQ(history.Undo().kind, TListChange::None);
  // Back to no comment at all, not an empty one.
  EXPECT_FALSE(comments.Has(kGreen));

  for (std::size_t i = 0; i < std::size(cases); ++i) {
    ASSERT_TRUE(history.CanRedo());
    EXPECT_TRUE(same(history.Redo(), cases[i].redone)) << "redoing " << cases[i].what;
    EXPECT_EQ(State(), states[i + 1]) << "redoing " << cases[i].what;
  }
  EXPECT_FALSE(history.CanRedo());
  EXPECT_EQ(history.Redo().kind, TListChange::None);
}

TEST_F(ListHistory, ChangesThatChangeNothingAreNoSteps) {
  history.Clear();
  history.Delete(0);
  history.InsertTop(kRed);
  history.Delete(1);
  EXPECT_TRUE(history.CanUndo());
  history.Undo();
  EXPECT_FALSE(history.CanUndo());
}

TEST_F(ListHistory, ClearKeepsTheCommentsAndANewChangeEndsTheRedoSteps) {
  history.InsertTop(kRed);
  history.SetComment(kRed, "warm");
  history.Clear();
  EXPECT_EQ(comments.GetComment(kRed), "warm");
  history.Undo();
  history.Undo();
  EXPECT_TRUE(history.CanRedo());
  history.InsertTop(kBlue);
  EXPECT_FALSE(history.CanRedo());
  EXPECT_EQ(StateOf(list, comments).colors, (std::vector<TColor>{kBlue, kRed}));
}

// The saved mark follows undo and redo; once a change leaves it behind on the far side
// of an undo, no step leads back to it.
TEST_F(ListHistory, SavedStateIsFoundAgainByUndoAndRedoUntilABranchLosesIt) {
  EXPECT_TRUE(history.AtSaved());  // the list the window started with
  history.InsertTop(kRed);
  EXPECT_FALSE(history.AtSaved());
  history.Undo();
  EXPECT_TRUE(history.AtSaved());

  history.Redo();
  history.InsertTop(kGreen);
  history.MarkSaved();
  history.InsertTop(kBlue);
  EXPECT_FALSE(history.AtSaved());
  history.Undo();
  EXPECT_TRUE(history.AtSaved());
  history.Undo();
  EXPECT_FALSE(history.AtSaved());
  history.InsertTop(kGrey);  // the saved state was the redo side
  history.Undo();
  EXPECT_FALSE(history.AtSaved());
  while (history.CanRedo()) history.Redo();
  EXPECT_FALSE(history.AtSaved());

  history.Forget();
  EXPECT_TRUE(history.AtSaved());
  EXPECT_FALSE(history.CanUndo());
}

TEST_F(ListHistory, OldestStepsGoPastTheLimit) {
  history.MarkSaved();
  for (std::size_t i = 0; i < TListHistory::kMaxSteps + 3; ++i) history.InsertTop(static_cast<TColor>(i));
  std::size_t undone = 0;
  while (history.CanUndo()) {
    history.Undo();
    ++undone;
    EXPECT_FALSE(history.AtSaved());
  }
  EXPECT_EQ(undone, TListHistory::kMaxSteps);
  EXPECT_EQ(list.Count(), 3u);
  EXPECT_EQ(list.At(0), 2u);
}

}  // namespace
