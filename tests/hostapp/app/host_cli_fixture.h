// Command-line tests pick with the small test picker module.
#pragma once

#include "host_fixture.h"

namespace brtest {

class HostCliTest : public HostTest {
protected:
    HostRun pick(std::vector<std::string> args, std::map<std::string, std::string> env = {}) {
        args.insert(args.begin(), {"pick", "--plugin", TEST_PICKER_MODULE});
        return host(args, std::move(env));
    }
};

} // namespace brtest
