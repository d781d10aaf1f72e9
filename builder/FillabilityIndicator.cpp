/*
 * Adds up the mesh triangles under the blocks' and the terrain's parents, stores the total and
 * shows it as a share of the limit. The limit test uses the stored total, so a recount has to
 * follow each map change before the next test.
 */
#include "builder/FillabilityIndicator.h"

#include <algorithm>

#include "builder/BuildElementsController.h"
#include "platform/render/MeshFilter.h"
#include "platform/ui/UISprite.h"

int FillabilityIndicator::Triangles(const platform::GameObject& object) {
  int triangles = 0;
  for (const platform::MeshFilter* mesh : object.GetComponentsInChildren<platform::MeshFilter>(true)) {
    // Three indices make one triangle, so 36 indices count as 12; a negative index count adds
    // nothing.
    triangles += std::max(0, mesh->triangleIndexCount) / 3;
  }
  return triangles;
}

void FillabilityIndicator::Recount() {
  currentCountTriangles = 0;
  if (platform::Ref<BuildElementsController> controller = BuildElementsController::instance) {
    if (controller->parentElements) currentCountTriangles += Triangles(*controller->parentElements);
    if (controller->parentTerrains) currentCountTriangles += Triangles(*controller->parentTerrains);
  }
  if (FillIndicator) {
    // A limit of zero or less is taken as 1 to avoid dividing by zero.
    FillIndicator->SetFillAmount(static_cast<float>(currentCountTriangles) /
                                 static_cast<float>(std::max(1, maxCountTriangles)));
  }
}

void FillabilityIndicator::UpdateIndicator() {
  if (!GetGameObject().ActiveInHierarchy()) return;
  // Waiting for the end of the frame lets changes made later in the same frame enter the count.
  StartTask([this]() -> platform::Task {
    const platform::WaitForEndOfFrame end;
    co_await end;
    Recount();
  });
}

// Reaching the limit is already too much: 39,990 stored plus 10 new against 40,000 gives true. The
// object must not be in the stored total yet, or it counts twice.
bool FillabilityIndicator::isMaxTriangles(const platform::GameObject& object) const {
  return Triangles(object) + currentCountTriangles >= maxCountTriangles;
}
