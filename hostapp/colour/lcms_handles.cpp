/*
 * Gives each LittleCMS handle type its matching release call. It also creates contexts whose error
 * messages are discarded.
 */
#include "hostapp/colour/lcms_handles.h"

namespace brhost::lcms {

void ContextDeleter::operator()(cmsContext context) const { cmsDeleteContext(context); }
void ProfileDeleter::operator()(void* profile) const { cmsCloseProfile(profile); }
void TransformDeleter::operator()(void* transform) const { cmsDeleteTransform(transform); }

namespace {
void ignoreLog(cmsContext, cmsUInt32Number, const char*) {}
} // namespace

Context makeQuietContext() {
    Context context(cmsCreateContext(nullptr, nullptr));
    // Installs the handler only when creation succeeded; otherwise the null context is returned as
    // is.
    if (context) cmsSetLogErrorHandlerTHR(context.get(), &ignoreLog);
    return context;
}

} // namespace brhost::lcms
