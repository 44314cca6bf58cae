// The tile highlight: shown where it is asked to be, tinted for a free or a taken tile on
// its own material copies, the tint kept when no colour is asked for, and hidden again.

#include "world/effects/game_grid_highlight.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "support/harness.h"
#include "world/effects/grid_highlight_marker.h"

namespace {

class GridHighlightTest : public ::testing::Test {
protected:
    // BuildGridHighlightMarker fills in highlight->highlight, so it has to run before the marker
    // is read from it. The frame is looked up with inactive objects included because the marker
    // starts hidden.
    GridHighlightTest() {
        eng::SceneObject& board = h.scene().Create("Board");
        highlight = &board.AddComponent<GameGridHighlight>();
        Vornhelm::Managers::BuildGridHighlightMarker(*highlight);
        marker = &highlight->highlight->gameObject();
        frame = marker->GetComponentInChildren<eng::MeshRenderer>(true);
        // Taken before a tint is applied, while the renderer still has the template's material, to
        // show later that tinting left it alone.
        templateMaterial = highlight->highlight->SharedMaterial();
    }

    // GetMaterial() gives the renderer's own copy, where the tint goes, unlike the
    // SharedMaterial() read in the constructor.
    eng::Color MarkerTint() { return highlight->highlight->GetMaterial()->GetColor(); }
    eng::Color FrameTint() { return frame->GetMaterial()->GetColor(); }

    test::Harness h;
    GameGridHighlight* highlight = nullptr;
    eng::SceneObject* marker = nullptr;
    eng::MeshRenderer* frame = nullptr;
    std::shared_ptr<eng::Material> templateMaterial;
};

TEST_F(GridHighlightTest, TheMarkerStartsHiddenWithDistinctTints) {
    EXPECT_FALSE(highlight->IsShown());
    ASSERT_NE(frame, nullptr);
    // If the two tints were equal, the colour checks in the other tests could not tell a free tile
    // from a taken one.
    EXPECT_NE(highlight->highlightColor, highlight->occupiedColor);
}

TEST_F(GridHighlightTest, AFreeTileThenATakenOneTintTheMarkerAndItsFrame) {
    highlight->ShowAt({15.0f, 0.0f, 25.0f}, false, true);
    EXPECT_TRUE(highlight->IsShown());
    EXPECT_EQ(marker->transform().Position(), eng::Vec3(15.0f, 0.0f, 25.0f));
    EXPECT_EQ(MarkerTint(), highlight->highlightColor);
    EXPECT_EQ(FrameTint(), highlight->highlightColor);

    // The place stays the same and just the taken flag changes, so the new tint can come from
    // nothing else.
    highlight->ShowAt({15.0f, 0.0f, 25.0f}, true, true);
    EXPECT_EQ(MarkerTint(), highlight->occupiedColor);
    EXPECT_EQ(FrameTint(), highlight->occupiedColor);
    // The tint went on the marker's own copy: the template's material is as it was.
    EXPECT_EQ(templateMaterial->GetColor(), eng::Color::White());
}

TEST_F(GridHighlightTest, WithoutColourTheLastTintStaysAndTheMarkerStillMoves) {
    highlight->ShowAt({5.0f, 0.0f, 5.0f}, true, true);
    highlight->TurnOffHighLight();
    // The tile is free, yet the taken tint remains: with the last argument false the flag before
    // it has no effect on the colour, and hiding in between does not reset it.
    highlight->ShowAt({35.0f, 0.0f, 5.0f}, false, false);
    EXPECT_TRUE(highlight->IsShown());
    EXPECT_EQ(marker->transform().Position(), eng::Vec3(35.0f, 0.0f, 5.0f));
    EXPECT_EQ(MarkerTint(), highlight->occupiedColor);
}

TEST_F(GridHighlightTest, NoTileOrTurningOffHidesItAndTurningOnShowsItWhereItWas) {
    highlight->ShowAt({5.0f, 0.0f, 5.0f}, false, true);
    highlight->SetHighlightPosition(nullptr, true);
    EXPECT_FALSE(highlight->IsShown());
    highlight->TurnOnHighLight();
    EXPECT_TRUE(highlight->IsShown());
    EXPECT_EQ(marker->transform().Position(), eng::Vec3(5.0f, 0.0f, 5.0f));
    highlight->TurnOffHighLight();
    // Turning off a marker that is already hidden has to be harmless.
    highlight->TurnOffHighLight();
    EXPECT_FALSE(highlight->IsShown());
}

TEST_F(GridHighlightTest, TheShownMarkerGlowsAndItsMotesFollowIt) {
    highlight->ShowAt({5.0f, 0.0f, 5.0f}, false, true);
    h.StepFrames(30);
    EXPECT_GT(highlight->highlight->ParticleCount(), 0);
    // In local space, particles that are already alive move along with the marker; in world space
    // they would stay behind on the old tile.
    EXPECT_EQ(highlight->highlight->main.simulationSpace, eng::SimulationSpace::Local);
}

// What the board hands over: a tile with a place and maybe an item.
struct StandInTile {
    eng::Transform& at;
    bool item = false;
    eng::Transform& transform() const { return at; }
    bool HasItem() const { return item; }
};

TEST_F(GridHighlightTest, ATileIsShownWhereItIsAndTintedByItsItem) {
    eng::SceneObject& cell = h.scene().Create("Tile");
    cell.transform().SetPosition({25.0f, 0.0f, 15.0f});
    StandInTile tile{cell.transform()};
    highlight->SetHighlightPosition(&tile, true);
    EXPECT_EQ(marker->transform().Position(), eng::Vec3(25.0f, 0.0f, 15.0f));
    EXPECT_EQ(MarkerTint(), highlight->highlightColor);
    // Changing the item does not alter the tint by itself; the position has to be set again for it
    // to be read.
    tile.item = true;
    highlight->SetHighlightPosition(&tile, true);
    EXPECT_EQ(MarkerTint(), highlight->occupiedColor);
    // A null with a tile type takes the same path as a real tile, which a bare nullptr does not,
    // so both forms are tested for hiding.
    StandInTile* none = nullptr;
    highlight->SetHighlightPosition(none, true);
    EXPECT_FALSE(highlight->IsShown());
}

TEST_F(GridHighlightTest, AHighlightWithoutAMarkerIgnoresEverything) {
    eng::SceneObject& other = h.scene().Create("Other");
    // No marker is built for this one, so its highlight stays unset and the calls below must do
    // nothing, TurnOnHighLight() included.
    auto& bare = other.AddComponent<GameGridHighlight>();
    bare.ShowAt({1.0f, 0.0f, 1.0f}, true, true);
    bare.SetHighlightPosition(nullptr, false);
    bare.TurnOnHighLight();
    EXPECT_FALSE(bare.IsShown());
}

}  // namespace
