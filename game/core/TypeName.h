#pragma once
// The full name of a type with its namespace, written with dots as the
// game's managers are named ("LocalApplication.SoundManager").
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

namespace LocalApplication {

class TypeName {
public:
    template <typename T>
    static std::string Of() {
        return Dotted(typeid(T).name());
    }

private:
    static std::string Dotted(const char* mangled) {
        int status = 0;
        std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                        std::free);
        std::string name = status == 0 && demangled ? demangled.get() : mangled;
        for (std::size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at)) {
            name.replace(at, 2, ".");
        }
        return name;
    }
};

}  // namespace LocalApplication
