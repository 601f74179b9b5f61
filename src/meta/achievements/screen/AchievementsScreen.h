#pragma once

#include "gui/core/GUIScreen.h"
#include "meta/ScrollFeedback.h"
#include "meta/achievements/screen/BlikCup.h"

class GUIAchievementCell;
class GUILayoutCell;
class GUILayouter;
class vx2dSprite;
class vx2dTextMesh;
class vx2dUIScrollView;

/// The trophy room: two shelves of league cups over the list of achievements. Cups won since the last visit light up
/// one by one. It builds its rows when it shows, so it must not be preloaded.
class AchievementsScreen final : public GUIScreen {
public:
    using GUIScreen::Show;
    void Show(Completion onFinished, bool immediately, float delay, bool callInvokes) override;

private:
    struct CupInfo {
        Ref<vx2dSprite> cupSprite;
        std::string league;      ///< Its key.
        std::string spriteName;  ///< When lit.
        std::vector<Ref<BlikCup>> blikCup;
        bool cupIsGet = false;  ///< Lit when the screen opened; only such a cup glints.

        void Initialize(bool isLit);

        RECORD(CupInfo, cupSprite, league, spriteName, blikCup)
    };

    void OnEnable() override;
    void Update() override;

    float RowPitch() const;
    void InitializeCells();
    void InitializeCups();
    CupInfo* FindCup(std::string_view leagueKey);
    Routine LightCup(const CupInfo* cup, float delay);

    Ref<GUILayouter> rootLayouter;
    Ref<GUILayoutCell> scrollViewCell;  ///< As high as the list's window.
    Ref<vx2dUIScrollView> scrollView;
    Ref<GUILayoutCell> contentCell;  ///< As high as a row; it lays every row out.
    Ref<vx2dTextMesh> achievementsLabel;
    Ref<GUIAchievementCell> achievementCellTemplate;
    int cellOffset = 18;            ///< The gap between rows.
    std::vector<CupInfo> cupsInfo;  ///< The first half stands on the top shelf.
    std::vector<BlikLine> topBlikLine;
    std::vector<BlikLine> bottomBlikLine;

    ScrollFeedback scrollFeedback;

    COMPONENT(AchievementsScreen, GUIScreen, rootLayouter, scrollViewCell, scrollView, contentCell, achievementsLabel,
              achievementCellTemplate, cellOffset, cupsInfo, topBlikLine, bottomBlikLine)
};
