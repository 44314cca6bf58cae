#pragma once
// The desktop games service's own screen: a panel over everything else with a title, a list
// of rows (a name and a value each) and a Close button, standing in for the leaderboard and
// achievement screens of a phone's service. It blocks the pointer to what lies beneath and
// closes with its button, Escape or the gamepad's east button.

#include <functional>
#include <string>
#include <vector>

#include "engine/base/lifetime.h"
#include "engine/core/component.h"

namespace eng {
class SceneObject;
}

namespace eng::services {

struct PanelRow {
    std::string name;
    std::string value;
};

struct PanelContent {
    std::string title;
    std::vector<PanelRow> rows;
    // Shown in place of the rows when there are none.
    std::string emptyText = "Nothing here yet";
    std::string closeText = "Close";
};

class ServicePanel : public Component {
public:
    // Draws above the game's own canvases.
    static constexpr int kSortOrder = 1000;
    static constexpr int kMaxRows = 10;

    // Builds the panel at the end of the scene's roots. onClosed runs once, when the panel
    // goes (closed by the player, replaced, or torn down with the scene). Null without a
    // running engine.
    static ServicePanel* Show(PanelContent content, std::function<void()> onClosed);

    // Closes it: the panel goes at the end of the frame, the selection it took goes back to
    // what was selected before, and onClosed runs now.
    void Close();
    bool Closing() const { return closed_; }

    const PanelContent& Content() const { return content_; }
    SceneObject* CloseButton() const { return closeButton_; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Build();
    void Finish();

    PanelContent content_;
    std::function<void()> onClosed_;
    SceneObject* closeButton_ = nullptr;
    SceneObject* previousSelection_ = nullptr;
    LifeHandle previousAlive_;
    bool closed_ = false;
};

}  // namespace eng::services
