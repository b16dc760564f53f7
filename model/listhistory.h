#pragma once
// Every change to the colour list and its comments goes through here, so each one can
// be undone and redone. A step that replaces or empties the whole list keeps the old
// one by swapping it out, never by copying: undoing a clear of a million entries costs
// what the clear cost.

#include "model/colorlist.h"

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

namespace huevane {

// What an undo or redo did to the list, so a view can follow it.
struct TListChange {
  enum TKind : unsigned char {
    None,       // nothing to undo or redo
    Inserted,   // an entry at `index`
    Removed,    // the entry at `index`
    Replaced,   // the whole list (and maybe the comments)
    Relabelled  // a comment: same entries
  };
  TKind kind = None;
  std::size_t index = 0;
};

class TListHistory {
public:
  // Oldest steps are forgotten past this many.
  static constexpr std::size_t kMaxSteps = 100000;

  // Works on `list` and `comments`, which must outlive it.
  TListHistory(TColorList &list, TComments &comments);
  ~TListHistory();
  TListHistory(const TListHistory &) = delete;
  TListHistory &operator=(const TListHistory &) = delete;

  // The changes; each is one step.
  void InsertTop(TColor color);
  // An index out of range changes nothing and records nothing.
  void Delete(std::size_t index);
  // The comments stay. An empty list records nothing.
  void Clear();
  void SetComment(TColor color, std::string_view text);
  // The list and all comments become `list` and `comments` (a file was loaded).
  void Replace(TColorList &&list, TComments &&comments);

  bool CanUndo() const { return FDone > 0; }
  bool CanRedo() const { return FDone < FSteps.size(); }
  TListChange Undo();
  TListChange Redo();

  // The list as it is now is what a file of the user's holds.
  void MarkSaved();
  // At the step last marked saved (undone or redone back to it included).
  bool AtSaved() const { return FSaved == static_cast<std::ptrdiff_t>(FDone); }
  // Drops every step; the list as it is now counts as saved.
  void Forget();

private:
  // Clears, comments and replacements are their own inverse: applying the step swaps
  // the state it keeps with the current one, so undo and redo are the same operation.
  struct TStep {
    enum TKind : unsigned char { InsertTop, Delete, Clear, Comment, Replace };
    TKind kind;
    TColor color = 0;
    std::size_t index = 0;
    bool hadComment = false;
    std::string comment{};
    // Clear and Replace: the other list (and comments) by value, swapped in and out.
    struct TKept {
      TColorList list;
      TComments comments;
    };
    std::unique_ptr<TKept> kept{};
  };
  void Record(TStep &&step);
  TListChange Apply(TStep &step, bool undo);

  TColorList &FList;
  TComments &FComments;
  std::deque<TStep> FSteps;
  std::size_t FDone = 0;      // steps in effect; those after them can be redone
  std::ptrdiff_t FSaved = 0;  // FDone at the last save; -1 once that state cannot come back
};

}  // namespace huevane
