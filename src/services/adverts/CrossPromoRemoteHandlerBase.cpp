/*
 * Picks the handler for a cross-promotion network and hands over its ownership; an unknown type
 * yields null.
 */
#include "services/adverts/CrossPromoRemoteHandlerBase.h"

#include "services/adverts/TapdaqManagerRemoteHandler.h"

std::unique_ptr<CrossPromoRemoteHandlerBase> CrossPromoRemoteHandlerBase::Create(CrossPromoType type) {
    return type == CrossPromoType::Tapdaq ? std::make_unique<TapdaqManagerRemoteHandler>() : nullptr;
}
