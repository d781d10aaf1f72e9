#pragma once
// The palette fillers of the builder, one per palette kind: terrain pieces by section, owned
// blocks by catalog category, special points by section.
class BuilderInterfaceController;

class SlotsCreatorAbstract {
 public:
  virtual ~SlotsCreatorAbstract() = default;
  virtual void CreateSlotsWithElements(BuilderInterfaceController& ui, int section) = 0;
};

class SlotsCreatorTerrain : public SlotsCreatorAbstract {
 public:
  void CreateSlotsWithElements(BuilderInterfaceController& ui, int section) override;
};

class SlotsCreatorElements : public SlotsCreatorAbstract {
 public:
  void CreateSlotsWithElements(BuilderInterfaceController& ui, int section) override;
};

class SlotsCreatorSpecial : public SlotsCreatorAbstract {
 public:
  void CreateSlotsWithElements(BuilderInterfaceController& ui, int section) override;
};
