/*
 * Fills one row's two labels from a skin description, each text localised first.
 */
#include "shop/skins/GUIDescriptionCell.h"

#include "gui/core/GUILayouter.h"
#include "gui/core/LocalisationManager.h"
#include "gui/toolkit/vx2dTextMesh.h"
#include "shop/skins/SkinInfo.h"

REGISTER(GUIDescriptionCell)

void GUIDescriptionCell::Initialize(const GUISkinDescription& skinDescription) {
    // Both labels must already be bound to the cell here.
    percentLabel->SetText(LocalisationManager::LocalizedStringOrSource(skinDescription.percentageSource));
    descriptionLabel->SetText(LocalisationManager::LocalizedStringOrSource(skinDescription.descriptionSource));
}
