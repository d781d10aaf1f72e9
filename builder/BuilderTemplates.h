#pragma once
// The map builder's object templates: a block per catalog element of the builder (its size by
// category, its pivot in the middle of its bottom face), the four special points, the terrain
// pieces (terrain, surroundings, sky) and the palette icons. They follow the catalog, so they
// are registered once the game data has been read.
class BuilderTemplates {
 public:
  BuilderTemplates() = delete;
  static void Register();

  // A block's size by catalog category, in metres.
  static constexpr float kBlockSizes[7][3] = {{1, 1, 1}, {2, 2, 2}, {2, 0.5f, 2}, {2, 2, 0.5f},
                                              {1, 3, 1}, {4, 2, 4}, {2, 1, 2}};
};
