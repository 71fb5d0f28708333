// Everything one plug-in call needs from the host: the loaded module, the
// colour engine, the suites and the document window. Built after the
// QApplication; torn down before it.
#pragma once

#include "hostapp/app/host_options.h"
#include "hostapp/app/plugin_loader.h"
#include "hostapp/colour/colour_engine.h"
#include "hostapp/store/descriptor_registry.h"
#include "hostapp/suites/block_accounting.h"
#include "hostapp/suites/suite_registry.h"

#include "brindel/plugin_main.h"

#include <QWidget>

#include <memory>
#include <string>

namespace brhost {

class HostSession {
public:
    // Null with a one-line message in *error when the colour profile, the
    // plug-in or the image cannot be used.
    static std::unique_ptr<HostSession> open(const HostOptions& options, std::string* error);
    ~HostSession();

    // Calls PluginMain with selector and block; answers its result code.
    int16_t call(int16_t selector, void* params);

    BrPickerParams pickerParams(const HostColour& colour);
    BrAboutParams aboutParams();

    const ColourEngine& colourEngine() const { return *colour_; }
    QWidget* documentWindow() const { return document_.get(); }

    const BlockAccounting& blocks() const { return blocks_; }
    DescriptorRegistry& settings() { return *descriptors_; }
    // Refuses the n-th block the plug-in asks for from now on; 0 refuses none.
    void refuseBlock(uint64_t n) { blocks_.failAllocation(n); }

    // Blocks and descriptors the plug-in never freed, as warning lines; empty
    // when there are none.
    std::string leakReport() const;

private:
    HostSession() = default;

    std::unique_ptr<ColourEngine> colour_;
    PluginHandle plugin_;
    SuiteRegistry suites_;
    BlockAccounting blocks_;
    std::unique_ptr<DescriptorStore> store_;
    std::unique_ptr<DescriptorRegistry> descriptors_;
    const BrBasicSuite* basicSuite_ = nullptr;
    bool failDisplayPixels_ = false;
    std::unique_ptr<QWidget> document_;
};

} // namespace brhost
