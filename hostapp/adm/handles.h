// The C handles the suites hand out are the host's own objects. Every object
// behind a handle registers itself while it lives, so a stale or foreign
// handle from the plug-in is refused instead of dereferenced.
#pragma once

#include "brindel/adm_types.h"

namespace brhost::adm {

class AdmDialog;
class ItemWidget;
class Drawer;
struct Tracker;
struct Notifier;
class ListModel;
struct ListEntry;

// Live-object registry for handle checks.
void registerLive(const void* object);
void unregisterLive(const void* object);
bool isLive(const void* object);

template <typename To, typename From> To* fromHandle(From* handle) {
    return isLive(handle) ? reinterpret_cast<To*>(handle) : nullptr;
}

inline AdmDialog* toDialog(BrADMDialogRef r) { return fromHandle<AdmDialog>(r); }
inline ItemWidget* toItem(BrADMItemRef r) { return fromHandle<ItemWidget>(r); }
inline Drawer* toDrawer(BrADMDrawerRef r) { return fromHandle<Drawer>(r); }
inline Tracker* toTracker(BrADMTrackerRef r) { return fromHandle<Tracker>(r); }
inline Notifier* toNotifier(BrADMNotifierRef r) { return fromHandle<Notifier>(r); }
inline ListModel* toList(BrADMListRef r) { return fromHandle<ListModel>(r); }
inline ListEntry* toEntry(BrADMEntryRef r) { return fromHandle<ListEntry>(r); }

inline BrADMDialogRef dialogRef(AdmDialog* d) { return reinterpret_cast<BrADMDialogRef>(d); }
inline BrADMItemRef itemRef(ItemWidget* i) { return reinterpret_cast<BrADMItemRef>(i); }
inline BrADMDrawerRef drawerRef(Drawer* d) { return reinterpret_cast<BrADMDrawerRef>(d); }
inline BrADMTrackerRef trackerRef(Tracker* t) { return reinterpret_cast<BrADMTrackerRef>(t); }
inline BrADMNotifierRef notifierRef(Notifier* n) { return reinterpret_cast<BrADMNotifierRef>(n); }
inline BrADMListRef listRef(ListModel* l) { return reinterpret_cast<BrADMListRef>(l); }
inline BrADMEntryRef entryRef(ListEntry* e) { return reinterpret_cast<BrADMEntryRef>(e); }

// Keeps an object registered for the scope it lives in (stack objects such as
// trackers, notifiers and drawers).
class LiveScope {
public:
    explicit LiveScope(const void* object) : object_(object) { registerLive(object_); }
    ~LiveScope() { unregisterLive(object_); }
    LiveScope(const LiveScope&) = delete;
    LiveScope& operator=(const LiveScope&) = delete;

private:
    const void* object_;
};

} // namespace brhost::adm
