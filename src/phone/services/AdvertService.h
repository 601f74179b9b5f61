#pragma once

#include "phone/PhoneService.h"
#include "phone/screen/PhoneAdvert.h"

/// The four advert networks. They all show our own posters, in turn, and have none while the phone is offline.
class AdvertService final : public PhoneService {
public:
    explicit AdvertService(PhoneParts& parts);

    void Update(float realDeltaTime) override;

private:
    /// One kind of advert, and whom to tell about it.
    struct Slot {
        String name;                      ///< Also that of its switch.
        std::optional<float> timeToLoad;  ///< None until its network is initialised.
        Proxy presented, dismissed, clicked, loaded;

        bool IsAvailable() const;
    };

    void DefineMediation();
    void DefineBanner();
    void DefineCrossPromotion();
    void DefineOfferwall();

    void Show(const Slot& slot, PhoneAdvert::Kind kind);
    void RefreshBanner();
    void Click(const Slot& slot);
    const Poster& NextPoster() { return posters[postersShown++ % posters.size()]; }

    std::vector<Poster> posters;
    std::size_t postersShown = 0;
    Slot video{"video"};
    Slot interstitial{"interstitial"};
    Slot promo{"promo"};
    Slot banner{"banner"};
    std::optional<float> timeToRefreshBanner;  ///< None while it is hidden.
    Proxy offerwallInitialised, offerwallCredits, offerwallPresented;
};
