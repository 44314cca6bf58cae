// Hit tests and pointer event routing over both canvases, with the mouse and with fingers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/mask.h"
#include "ui_fixture.h"

namespace eng::ui::testing {
namespace {

// Writes every pointer event it hears as "name:event".
class Recorder : public Component,
                 public PointerEnterHandler,
                 public PointerExitHandler,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerClickHandler,
                 public BeginDragHandler,
                 public DragHandler,
                 public EndDragHandler,
                 public DropHandler {
public:
    // Keeps a reference to the log, so the log has to exist for as long as events can arrive.
    // Recorders sharing one log show the order of events across objects, not only within one.
    Recorder(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
    void OnPointerEnter(PointerEvent&) override { Add("enter"); }
    void OnPointerExit(PointerEvent&) override { Add("exit"); }
    void OnPointerDown(PointerEvent&) override { Add("down"); }
    void OnPointerUp(PointerEvent&) override { Add("up"); }
    void OnPointerClick(PointerEvent&) override { Add("click"); }
    void OnBeginDrag(PointerEvent&) override { Add("begin"); }
    void OnDrag(PointerEvent& e) override {
        Add("drag");
        lastDrag = e.position;
    }
    void OnEndDrag(PointerEvent&) override { Add("end"); }
    void OnDrop(PointerEvent&) override { Add("drop"); }
    Vec2 lastDrag{0.0f};

private:
    void Add(const char* what) { log_.push_back(name_ + ":" + what); }
    std::vector<std::string>& log_;
    std::string name_;
};

// Gives each test two boxes with a recorder on each: A covers x from 200 to 400 and B from 600 to
// 800, both with y from 200 to 400. The pointer positions in the tests are chosen against these
// ranges.
class EventRoutingTest : public UiTest {
protected:
    EventRoutingTest() {
        a = &ScreenBox("A", {300, 300}, {200, 200});
        b = &ScreenBox("B", {700, 300}, {200, 200});
        WithImage(*a);
        WithImage(*b);
        ra = &a->AddComponent<Recorder>(log, "A");
        rb = &b->AddComponent<Recorder>(log, "B");
        // One frame runs with the boxes in place, and whatever it logged is dropped, so each test
        // begins with an empty log.
        Frame();
        log.clear();
    }
    // Hands over the log and empties it, so each check covers only what happened since the one
    // before.
    std::vector<std::string> Take() {
        auto out = log;
        log.clear();
        return out;
    }
    using Log = std::vector<std::string>;
    std::vector<std::string> log;
    SceneObject* a = nullptr;
    SceneObject* b = nullptr;
    Recorder* ra = nullptr;
    Recorder* rb = nullptr;
};

TEST_F(EventRoutingTest, HitTestFindsTheTopmostVisibleTarget) {
    SceneObject& cover = ScreenBox("Cover", {300, 300}, {50, 50});
    Image& coverImage = WithImage(cover);
    // Gives the name of the first hit, or an empty string when nothing is under the point.
    auto top = [&](Vec2 p) -> std::string {
        auto hits = ui->Events().RaycastAll(p);
        return hits.empty() ? "" : hits.front().object->Name();
    };
    EXPECT_EQ(top({300, 300}), "Cover");  // drawn last, hit first
    EXPECT_EQ(top({380, 380}), "A");
    EXPECT_EQ(top({1500, 900}), "");
    EXPECT_FALSE(ui->Events().IsPointerOverUi({1500, 900}));

    struct Case {
        const char* name;
        // Changes one thing about Cover or its image. The loop puts everything back after each
        // case, so every case starts from the same state.
        std::function<void()> change;
        std::string expected;
    };
    // Four of the changes let the pointer through to A. The last one shows that an invisible group
    // still takes hits: alpha alone does not open the way.
    const std::vector<Case> cases = {
        {"not a raycast target", [&] { coverImage.raycastTarget = false; }, "A"},
        {"disabled graphic", [&] { coverImage.SetEnabled(false); }, "A"},
        {"inactive object", [&] { cover.SetActive(false); }, "A"},
        {"group lets pointers through",
         [&] { cover.AddComponent<CanvasGroup>().blocksPointer = false; }, "A"},
        {"transparent group still blocks", [&] { cover.AddComponent<CanvasGroup>().alpha = 0.0f; },
         "Cover"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        EXPECT_EQ(top({300, 300}), c.expected);
        // Undo for the next case.
        coverImage.raycastTarget = true;
        coverImage.SetEnabled(true);
        cover.SetActive(true);
        for (CanvasGroup* g : cover.GetComponents<CanvasGroup>())
            cover.RemoveComponent(*g);
    }
}

TEST_F(EventRoutingTest, OverlayCanvasIsHitBeforeTheScreenSpaceCanvas) {
    SceneObject& worldCanvasObject = harness.scene().Create("WorldCanvas");
    auto& worldCanvas = worldCanvasObject.AddComponent<Canvas>();
    worldCanvas.renderMode = Canvas::RenderMode::ScreenSpaceCamera;
    // A sort order of 50 does not lift this canvas above the overlay; the render mode is decided
    // on first.
    worldCanvas.sortOrder = 50;
    SceneObject& under = ScreenBox("Under", {300, 300}, {400, 400}, &worldCanvasObject);
    WithImage(under);
    Frame();
    auto hits = ui->Events().RaycastAll({300, 300});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].object, a);
    EXPECT_EQ(hits[1].object, &under);
    // Under reaches from 100 to 500 and A only from 200 to 400, so at 480 there is nothing of the
    // overlay in the way.
    EXPECT_EQ(ui->Events().RaycastAll({480, 480}).front().object, &under);
}

TEST_F(EventRoutingTest, MasksClipHitsAndInverseMaskHolesLetPointersThrough) {
    SceneObject& viewport = ScreenBox("Viewport", {300, 300}, {100, 100});
    viewport.AddComponent<Mask>();
    // Its rect spans -200 to 800 and covers all the points tested here, but the viewport lets only
    // 250 to 350 through. At 380 the hit therefore falls on A.
    SceneObject& big = ScreenBox("Big", {300, 300}, {1000, 1000});
    big.SetParent(&viewport, true);
    WithImage(big);
    auto top = [&](Vec2 p) {
        auto hits = ui->Events().RaycastAll(p);
        return hits.empty() ? std::string() : hits.front().object->Name();
    };
    EXPECT_EQ(top({300, 300}), "Big");
    EXPECT_EQ(top({380, 380}), "A");  // outside the mask: the content is not there

    SceneObject& dim = ScreenBox("Dim", {960, 540}, {1920, 1080});
    WithImage(dim);
    auto& inverse = dim.AddComponent<InverseMask>();
    // The hole follows B's rect: inside it the hit passes through to B, although Dim is drawn
    // above. With a null hole Dim blocks everywhere again.
    inverse.SetHole(RectOf(*b));
    EXPECT_EQ(top({700, 300}), "B");
    EXPECT_EQ(top({300, 300}), "Dim");
    inverse.SetHole(nullptr);
    EXPECT_EQ(top({700, 300}), "Dim");
}

TEST_F(EventRoutingTest, MouseClickNeedsPressAndReleaseOnTheSameObject) {
    Click({300, 300});
    EXPECT_EQ(Take(), (Log{"A:enter", "A:down", "A:up", "A:click"}));

    // Pressed on A, released on B: A hears up (it was pressed) but nobody clicks.
    MouseDown();
    Frame();
    MouseTo({700, 300});
    // The move and the release fall in one frame. No drag begins, and A hears the release before
    // the pointer is reported as leaving it.
    MouseUp();
    Frame();
    EXPECT_EQ(Take(), (Log{"A:down", "A:up", "A:exit", "B:enter"}));
}

TEST_F(EventRoutingTest, DragStartsAfterTheThresholdAndEndsWithADrop) {
    // A is a drag source: it gets the drag; B is where it is dropped.
    MouseTo({300, 300});
    Frame();
    MouseDown();
    Frame();
    MouseTo({305, 300});  // under the 10-pixel threshold
    Frame();
    EXPECT_EQ(Take(), (Log{"A:enter", "A:down"}));
    // 20 pixels from the press is past the threshold. The begin and the first drag arrive in the
    // same frame.
    MouseTo({320, 300});
    Frame();
    EXPECT_EQ(Take(), (Log{"A:begin", "A:drag"}));
    Frame();  // no movement, no drag event
    EXPECT_TRUE(Take().empty());
    MouseTo({700, 300});
    Frame();
    // The hover moves on to B, but the drag events stay with A, where the press was made.
    EXPECT_EQ(Take(), (Log{"A:exit", "B:enter", "A:drag"}));
    EXPECT_EQ(ra->lastDrag, Vec2(700, 300));
    MouseUp();
    Frame();
    // B hears the drop before A hears the end, so the target can act while the drag is still open.
    // Released away from A, the press gives no click.
    EXPECT_EQ(Take(), (Log{"A:up", "B:drop", "A:end"}));
}

TEST_F(EventRoutingTest, EachFingerIsItsOwnPointer) {
    input->InjectTouchDown(1, {300, 300});
    input->InjectTouchDown(2, {700, 300});
    Frame();
    // The events come finger by finger in the order the touches went down, not all enters first.
    EXPECT_EQ(Take(), (Log{"A:enter", "A:down", "B:enter", "B:down"}));
    input->InjectTouchUp(2, {700, 300});
    Frame();
    // A lifted finger is no longer over anything, so an exit follows the click. A mouse would stay
    // over the object.
    EXPECT_EQ(Take(), (Log{"B:up", "B:click", "B:exit"}));
    input->InjectTouchMove(1, {340, 300});
    Frame();
    EXPECT_EQ(Take(), (Log{"A:begin", "A:drag"}));
    // Released over the object it dragged, which also takes clicks: that is a click.
    input->InjectTouchUp(1, {340, 300});
    Frame();
    // At 340 the finger is still inside A. A also handles drops, yet none is expected when the
    // drag ends on the object that started it.
    EXPECT_EQ(Take(), (Log{"A:up", "A:click", "A:end", "A:exit"}));
}

TEST_F(EventRoutingTest, ATapInsideOneFrameStillClicks) {
    input->InjectTouchDown(1, {700, 300});
    input->InjectTouchUp(1, {700, 300});
    // Press and release are both queued before a frame runs, and neither may swallow the other.
    // Two frames are run, so the test does not fix which of them delivers the release.
    Frames(2);
    EXPECT_EQ(Take(), (Log{"B:enter", "B:down", "B:up", "B:click", "B:exit"}));
}

TEST_F(EventRoutingTest, EventsBubbleToTheNearestHandlingAncestorAndReachEveryComponent) {
    // A child without handlers: its press goes to A. A second recorder on A hears it too.
    SceneObject& icon = ScreenBox("Icon", {0, 0}, {40, 40}, a);
    // Anchors at the parent's centre and a zero offset put the icon on (300, 300), where the click
    // lands. The position given when it was made no longer matters.
    RectOf(icon)->SetAnchors(Vec2(0.5f), Vec2(0.5f));
    RectOf(icon)->SetAnchoredPosition({0, 0});
    WithImage(icon);
    a->AddComponent<Recorder>(log, "A2");
    Click({300, 300});
    // Each event reaches both recorders before the next one is sent. The icon has no handlers, so
    // the events go to A, the nearest ancestor that has them.
    EXPECT_EQ(Take(), (Log{"A:enter", "A2:enter", "A:down", "A2:down", "A:up", "A2:up", "A:click",
                           "A2:click"}));
}

TEST_F(EventRoutingTest, DestroyingThePressedObjectMidPressIsSafe) {
    MouseTo({300, 300});
    Frame();
    MouseDown();
    Frame();
    // The press is still held when its object goes. The later release must find no one to tell, so
    // neither an up nor an exit nor a click is logged.
    harness.scene().Destroy(*a);
    Frame();
    MouseUp();
    Frame();
    EXPECT_EQ(Take(), (Log{"A:enter", "A:down"}));
}

}  // namespace
}  // namespace eng::ui::testing

namespace eng::ui::testing {
namespace {

TEST(EventSystemSetup, CanvasesBuiltBeforeTheModuleAreHitToo) {
    test::Harness harness;
    SceneObject& canvasObject = harness.scene().Create("Canvas");
    // Laid out for 800x600 on purpose, before the interface modules exist. In that layout the box
    // would sit around (400, 300).
    canvasObject.AddComponent<Canvas>().UpdateLayout({800, 600});
    SceneObject& box = harness.scene().Create("Box", &canvasObject);
    box.AddComponent<Image>();
    RectOf(box)->SetSizeDelta({100, 100});
    UiSystem& ui = AddInterfaceModules(harness.engine());
    // One frame lets the modules pick up the existing canvas and lay it out for the real screen.
    // Without that the box would not be at (960, 540) and the hit below would miss.
    harness.StepFrames(1);
    auto hits = ui.Events().RaycastAll({960, 540});  // the headless screen's centre
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].object, &box);
}

}  // namespace
}  // namespace eng::ui::testing
