// The scalar lane form, built on a machine that also has SSE2.
#define BRINDEL_SCALAR_LANES 1
#include "colour/RgbLanes.h"
#include "lane_blends.h"

#if defined(BRINDEL_SSE2_LANES)
#error "the scalar lanes were not selected"
#endif

#define BLEND_NAME ScalarLanes
#include "lane_blends.inc"
