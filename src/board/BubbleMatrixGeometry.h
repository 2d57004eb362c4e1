#pragma once
// The board's dimensions, made by the board controller when a level is set up.

namespace hexpop {

struct BubbleMatrixGeometry {
    float topBorder = 0;    ///< the controller's ceiling value at creation
    float depth = 0;        ///< z of every cell position
    int Rows = 0;           ///< the level's row count
    int RowsOnScreen = 0;   ///< rows between the anchor line and the shooting area
    int Columns = 0;        ///< cells in an even row; odd rows hold one fewer
    float CellSize = 0;     ///< distance between neighbouring centres in a row
    float AnchorPoint = 0;  ///< y of the anchor line in board space
    float CellOffsetY = 7;  ///< how much closer together rows are than CellSize

    /// Vertical distance between the centres of adjacent rows.
    float RowPitch() const { return CellSize - CellOffsetY; }
    float SpawnStartY() const { return AnchorPoint - RowPitch() * static_cast<float>(RowsOnScreen); }
};

}  // namespace hexpop
