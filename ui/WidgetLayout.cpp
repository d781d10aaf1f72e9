/*
 * Sets up sprites, anchors, labels and positions for widgets built in code. Sprite and Anchor
 * reuse a component already on the object, so a repeated call updates it instead of adding a
 * second.
 */
#include "ui/WidgetLayout.h"

#include "platform/ui/UIWidget.h"

namespace WidgetLayout {

platform::UISprite* Sprite(platform::GameObject& object, int width, int height, const glm::vec4& colour) {
  auto* sprite = object.GetComponent<platform::UISprite>();
  if (!sprite) sprite = object.AddComponent<platform::UISprite>();
  sprite->SetSize(width, height);
  sprite->color = colour;
  return sprite;
}

platform::UIAnchor* Anchor(platform::GameObject& object, platform::UIPivot side, glm::vec2 offset,
                           platform::UIAnchor::Container container) {
  auto* anchor = object.GetComponent<platform::UIAnchor>();
  if (!anchor) anchor = object.AddComponent<platform::UIAnchor>();
  anchor->side = side;
  anchor->pixelOffset = offset;
  anchor->container = container;
  // The object's widgets take the anchor's side as their pivot, replacing an earlier one.
  for (platform::UIWidget* widget : object.GetComponents<platform::UIWidget>()) widget->pivot = side;
  return anchor;
}

platform::UILabel* Style(platform::UILabel* label, int fontSize, const glm::vec4& colour, platform::UIPivot pivot) {
  if (!label) return nullptr;
  label->fontSize = fontSize;
  // Alpha is multiplied: 0.5 on the label and 0.5 in the colour give 0.25, so repeated calls
  // compound.
  label->color = glm::vec4(glm::vec3(colour), label->color.a * colour.a);
  label->pivot = pivot;
  return label;
}

void Place(platform::GameObject& object, glm::vec2 at) {
  platform::Transform& t = object.GetTransform();
  t.SetLocalPosition({at.x, at.y, t.LocalPosition().z});
}

}  // namespace WidgetLayout
