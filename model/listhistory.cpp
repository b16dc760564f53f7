/*
 * Every edit is made on the list and comments passed in, then recorded as a step that Apply can
 * reverse. FDone counts the steps in effect: Undo moves it back and applies that step as an undo,
 * while Redo applies the step at FDone forward and moves past it. Record drops the redoable steps
 * and caps the deque at kMaxSteps, keeping FSaved lined up with FDone so AtSaved stays right.
 */
#include "model/listhistory.h"

#include <utility>

namespace huevane {

TListHistory::TListHistory(TColorList &list, TComments &comments) : FList(list), FComments(comments) {}

TListHistory::~TListHistory() = default;

void TListHistory::Record(TStep &&step) {
  // A new change ends the steps that could have been redone.
  FSteps.erase(FSteps.begin() + static_cast<std::ptrdiff_t>(FDone), FSteps.end());
  // The erased redo steps included the saved state, so it can no longer be reached; -1 keeps
  // AtSaved false until the next MarkSaved.
  if (FSaved > static_cast<std::ptrdiff_t>(FDone)) FSaved = -1;
  FSteps.push_back(std::move(step));
  ++FDone;
  // Dropping the oldest step shifts every position down by one, so FDone and FSaved follow. For
  // example, FSaved 0 becomes -1 because the saved state was the one forgotten.
  if (FSteps.size() > kMaxSteps) {
    FSteps.pop_front();
    --FDone;
    if (FSaved >= 0) --FSaved;
  }
}

void TListHistory::InsertTop(TColor color) {
  FList.InsertTop(color);
  Record({.kind = TStep::InsertTop, .color = color});
}

void TListHistory::Delete(std::size_t index) {
  if (index >= FList.Count()) return;
  const TColor color = FList.At(index);
  FList.Delete(index);
  Record({.kind = TStep::Delete, .color = color, .index = index});
}

void TListHistory::Clear() {
  if (FList.Empty()) return;
  auto kept = std::make_unique<TStep::TKept>();
  std::swap(kept->list, FList);
  Record({.kind = TStep::Clear, .kept = std::move(kept)});
}

void TListHistory::SetComment(TColor color, std::string_view text) {
  // Whether the colour had a comment, and its old text, are taken before the change so that undo
  // can restore or erase it.
  TStep step{.kind = TStep::Comment,
             .color = color,
             .hadComment = FComments.Has(color),
             .comment = FComments.GetComment(color)};
  FComments.SetComment(color, text);
  Record(std::move(step));
}

void TListHistory::Replace(TColorList &&list, TComments &&comments) {
  auto kept = std::make_unique<TStep::TKept>(TStep::TKept{std::move(list), std::move(comments)});
  std::swap(kept->list, FList);
  std::swap(kept->comments, FComments);
  Record({.kind = TStep::Replace, .kept = std::move(kept)});
}

TListChange TListHistory::Apply(TStep &step, bool undo) {
  // `undo` only matters for InsertTop and Delete; the other kinds swap their kept state, which is
  // the same in both directions.
  switch (step.kind) {
    case TStep::InsertTop:
      if (undo) {
        FList.Delete(0);
        return {TListChange::Removed, 0};
      }
      FList.InsertTop(step.color);
      return {TListChange::Inserted, 0};
    case TStep::Delete:
      if (undo) {
        FList.InsertAt(step.index, step.color);
        return {TListChange::Inserted, step.index};
      }
      FList.Delete(step.index);
      return {TListChange::Removed, step.index};
    case TStep::Clear: std::swap(step.kept->list, FList); return {TListChange::Replaced, 0};
    case TStep::Replace:
      std::swap(step.kept->list, FList);
      std::swap(step.kept->comments, FComments);
      return {TListChange::Replaced, 0};
    case TStep::Comment: {
      // The current comment is read before it is overwritten and stored in the step, so the next
      // apply reverses this one.
      const bool had = FComments.Has(step.color);
      std::string current = FComments.GetComment(step.color);
      if (step.hadComment) {
        FComments.SetComment(step.color, step.comment);
      } else {
        FComments.Erase(step.color);
      }
      step.hadComment = had;
      step.comment = std::move(current);
      return {TListChange::Relabelled, 0};
    }
  }
  return {};
}

TListChange TListHistory::Undo() {
  if (!CanUndo()) return {};
  --FDone;
  return Apply(FSteps[FDone], true);
}

TListChange TListHistory::Redo() {
  if (!CanRedo()) return {};
  // The post-increment applies the step at FDone, then counts it as done.
  return Apply(FSteps[FDone++], false);
}

void TListHistory::MarkSaved() { FSaved = static_cast<std::ptrdiff_t>(FDone); }

void TListHistory::Forget() {
  FSteps.clear();
  FDone = 0;
  FSaved = 0;
}

}  // namespace huevane
