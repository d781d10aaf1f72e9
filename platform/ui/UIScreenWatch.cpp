/*
 * Keeps a list of candidate widgets per root and reports those that are active. Visit drops dead
 * roots, refreshes a root whose tree generation moved, and only then reads its candidates: they
 * hold raw widget pointers, so that order must stay. When active candidates sit on more than one
 * object, the visible tree is walked instead.
 */
#include "platform/ui/UIScreenWatch.h"

#include <algorithm>

#include "platform/object/Listed.h"
#include "platform/object/StructureGeneration.h"
#include "platform/ui/UIRoot.h"

namespace platform {

// The reference points into roots_, so it holds only until another root is appended.
UIScreenWatch::Watched& UIScreenWatch::WatchOf(UIRoot& root) {
  for (Watched& watched : roots_)
    if (watched.root.Get() == &root) return watched;
  Watched& watched = roots_.emplace_back();
  watched.root = Ref<UIRoot>(&root);
  return watched;
}

void UIScreenWatch::Refresh(Watched& watched, uint64_t treeGeneration) const {
  watched.treeGeneration = treeGeneration;
  watched.insideAnotherRoot = watched.root->InsideAnotherRoot();
  watched.candidates.clear();
  UIDump::VisitTree(watched.root->GetGameObject(), [&](const UIBehaviour& widget, const std::string& path, int level) {
    if (takes_(path)) watched.candidates.push_back(Candidate{&widget, path, level});
  });
}

void UIScreenWatch::VisitShown(const Watched& watched, const UIDump::Visitor& visit) const {
  // Stays null when no candidate is active, and the last loop then reports nothing.
  const GameObject* shown = nullptr;
  for (const Candidate& candidate : watched.candidates) {
    if (!candidate.widget->IsActive()) continue;
    const GameObject* object = &candidate.widget->GetGameObject();
    if (shown && object != shown) {
      // Two objects on the screen: their order is the screen's own (a grid's or a table's
      // order by name, say), which only the walk knows.
      UIDump::Visit(watched.root->GetGameObject(), [&](const UIBehaviour& widget, const std::string& path, int level) {
        if (takes_(path)) visit(widget, path, level);
      });
      return;
    }
    shown = object;
  }
  // Here the active candidates share one object, so their stored order is already the right one.
  for (const Candidate& candidate : watched.candidates)
    if (&candidate.widget->GetGameObject() == shown && candidate.widget->IsActive())
      visit(*candidate.widget, candidate.path, candidate.level);
}

void UIScreenWatch::Visit(const UIDump::Visitor& visit) {
  std::erase_if(roots_, [](const Watched& watched) { return !watched.root; });
  Listed<UIRoot>::ForEach(false, [&](UIRoot* root) {
    Watched& watched = WatchOf(*root);
    if (const uint64_t generation = TreeGeneration(root->GetGameObject()); generation != watched.treeGeneration)
      Refresh(watched, generation);
    // A root below another one is skipped, as its widgets belong to the outer root's screen.
    if (!watched.insideAnotherRoot) VisitShown(watched, visit);
  });
}

}  // namespace platform
