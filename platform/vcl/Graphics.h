// The class library's Graphics unit: colours, the drawing tools (TFont,
// TBrush, TPen), pictures (TGraphic, TBitmap) and TCanvas.
#pragma once

#include "vcl/SysUtils.h"
#include "vcl/GraphicsColors.h"
#include "vcl/GraphicsObject.h"
#include "vcl/Font.h"
#include "vcl/Brush.h"
#include "vcl/Pen.h"
#include "vcl/Graphic.h"
#include "vcl/Bitmap.h"
#include "vcl/Canvas.h"
