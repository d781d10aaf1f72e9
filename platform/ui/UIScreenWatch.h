#pragma once
// What reads the screen every frame for a few widgets: the widgets UI::VisitScreen hands over
// whose object path a filter takes, with the same paths and levels and in the same order,
// without walking the visible trees. Each UI root's candidates (every widget of its tree the
// filter takes, shown or not) are found again only when its tree changes (TreeGeneration); a
// frame reads whether they show. Main thread only.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/Ref.h"
#include "platform/ui/UIDump.h"

namespace platform {

class UIRoot;

class UIScreenWatch {
 public:
  using Filter = bool (*)(std::string_view path);
  explicit UIScreenWatch(Filter takes) : takes_(takes) {}

  // `visit` changes nothing of the trees it is shown.
  void Visit(const UIDump::Visitor& visit);

 private:
  struct Candidate {
    const UIBehaviour* widget;
    std::string path;
    int level;
  };
  struct Watched {
    Ref<UIRoot> root;
    uint64_t treeGeneration = 0;
    bool insideAnotherRoot = false;
    std::vector<Candidate> candidates;  // in sibling order, an object's widgets together
  };

  Watched& WatchOf(UIRoot& root);
  void Refresh(Watched& watched, uint64_t treeGeneration) const;
  void VisitShown(const Watched& watched, const UIDump::Visitor& visit) const;

  Filter takes_;
  std::vector<Watched> roots_;
};

}  // namespace platform
