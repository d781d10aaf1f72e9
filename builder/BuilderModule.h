#pragma once
// What the map builder brings the program: the resets of its static state and the templates
// of its elements, points, terrain pieces and palette icons. The builder scene itself is
// built by scenes/.
class BuilderModule {
 public:
  BuilderModule() = delete;
  static void Register();
  static void RegisterResets();
  // Needs the catalog: only once the game data has loaded.
  static void RegisterTemplates();

  // A block's size by catalog category, in metres (its pivot at the middle of its bottom face).
  static constexpr float kBlockSizes[7][3] = {{1, 1, 1}, {2, 2, 2}, {2, 0.5f, 2}, {2, 2, 0.5f},
                                              {1, 3, 1}, {4, 2, 4}, {2, 1, 2}};
};
