/*
 * Builds the record of a free cell and works out its centre through PositionForCell.
 */
#include "board/NullConnectBall.h"

#include "board/BubbleMatrixControllerHelper.h"

namespace hexpop {

// geometry is read only here, so pos does not follow later changes to the board's dimensions.
NullConnectBall::NullConnectBall(int row_, int col_, BubbleColor color_, int rowConnect, int colConnect,
                                 const BubbleMatrixGeometry& geometry)
    : row(row_),
      col(col_),
      pos(BubbleMatrixControllerHelper::PositionForCell({static_cast<float>(row_), static_cast<float>(col_)},
                                                        geometry)),
      color(color_),
      rowBubbleConnect(rowConnect),
      colBubbleConnect(colConnect) {}

}  // namespace hexpop
