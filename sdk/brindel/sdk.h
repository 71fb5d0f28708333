/* The whole host interface in one include. */
#ifndef BRINDEL_SDK_H
#define BRINDEL_SDK_H

#include "brindel/adm_basic.h"
#include "brindel/adm_dialog.h"
#include "brindel/adm_drawer.h"
#include "brindel/adm_events.h"
#include "brindel/adm_item.h"
#include "brindel/adm_keyboard.h"
#include "brindel/adm_list.h"
#include "brindel/basic_suite.h"
#include "brindel/colour_services.h"
#include "brindel/host_suites.h"
#include "brindel/pixel_map.h"
#include "brindel/platform_suite.h"
#include "brindel/plugin_main.h"
#include "brindel/resources.h"

#endif
