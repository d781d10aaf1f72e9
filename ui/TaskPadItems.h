#pragma once
// The task panel's item kinds: the main task (progress, take button, go button), the daily
// task (progress, take button, replace button paid by a rewarded ad), the daily block (its
// prize, taken or not) and the marathon day (its prize, taken on its day). Each is made with
// its widgets by Make, under a pad.
#include "platform/object/Ref.h"
#include "tasks/TaskPad.h"

namespace platform {
class GameObject;
class UIButton;
class UILabel;
}  // namespace platform

class TasksItem : public PadItem {
 public:
  static PadItem* Make(platform::GameObject& pad);
  platform::Ref<platform::UILabel> header, _labelProgress;
  platform::Ref<platform::UIButton> _buttonTake, _buttonMode, _buttonWeb;

  void UpdateItem() override;
  void GetClick();
  void ModeClick();

 protected:
  void SetDescription() override;
  void SetProgress() override;

 private:
  void SetUpGoButton();
};

class DailyItem : public PadItem {
 public:
  static PadItem* Make(platform::GameObject& pad);
  platform::Ref<platform::UILabel> header, progress;
  platform::Ref<platform::UIButton> _buttonTake, _buttonReplace;
  platform::Ref<platform::GameObject> _overlay, _done;

  void UpdateItem() override;
  void GetPrize();
  void ReplaceDailyTask();

 protected:
  void SetHeader() override;
  void SetProgress() override;

 private:
  void SetUpButtons();
};

class BlockItem : public PadItem {
 public:
  static PadItem* Make(platform::GameObject& pad);
  platform::Ref<platform::UILabel> header;
  platform::Ref<platform::GameObject> _current, _overlay;

  void UpdateItem() override;

 protected:
  void SetHeader() override;

 private:
  void SetOverlay();
};

class MarathonItem : public PadItem {
 public:
  static PadItem* Make(platform::GameObject& pad);
  platform::Ref<platform::UILabel> header;
  platform::Ref<platform::UIButton> _buttonTake;
  platform::Ref<platform::GameObject> _overlay;
  // A rent prize's sale label; a skin prize's figure in that skin (shown in the icon's place).
  platform::Ref<platform::UILabel> _saleLabel;
  platform::Ref<platform::GameObject> _skinFigure;
  static constexpr int SkinFigureLayer = 8;

  void UpdateItem() override;
  void GetPrize();

 protected:
  void SetHeader() override;
  void SetCount() override;

 private:
  void ShowPrizeLook();
};
