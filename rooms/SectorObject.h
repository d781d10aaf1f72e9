#pragma once
// An object of a battle-royale map that the sector streaming switches on and off by its
// distance, in sectors, from the player. A placeholder of the scene-object layer carries one
// with needCreate: its networked object is made under it the first time it is switched on.
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"

class SectorObject : public platform::Component {
 public:
  int distanceVision = 2;  // in sectors
  float high = 0.0f;       // world y when registered
  bool isUpdateable = false;
  // Shown in its place while the object is off during a match.
  platform::Ref<platform::GameObject> lodeObj;
  bool state = true;
  int currentSector = 0;
  platform::Ref<platform::GameObject> ThisObject;
  bool isBuild = false;  // the preview of an in-match element: never registered at start
  bool _addInCtrl = false;
  int numInList = -1;
  bool needCreate = false;

  virtual int SceneObjectId() const { return numInList; }
  virtual void SetSceneObjectId(int id) { numInList = id; }

  // Registers with the sector controller in a battle-royale match, once.
  void AddItInSectorCtrl();
  void AddSectorObject();

 protected:
  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool waitingForController_ = false;
};
