// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into the sanitized test run: GL drivers stay in memory to the end of the process. Qt's Wayland client
// ends its EGL display at exit, and Mesa then unloads its driver; a block that only the driver's own data still
// points to looks lost to LeakSanitizer, which cannot even name the module any more to suppress it.
#include <dlfcn.h>
#include <link.h>

#include <cstring>

extern "C" int dlclose(void* handle)
{
    // Asked for at each call: early in a sanitized process's start the next dlclose cannot be found yet. A module
    // left loaded then is no harm to a test.
    const auto unload = reinterpret_cast<int (*)(void*)>(dlsym(RTLD_NEXT, "dlclose"));
    link_map* module = nullptr;
    if (unload == nullptr ||
        (dlinfo(handle, RTLD_DI_LINKMAP, &module) == 0 && module != nullptr && std::strstr(module->l_name, "/dri/")))
        return 0;
    return unload(handle);
}
