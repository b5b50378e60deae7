/*
 * Runs one script in a Duktape heap of its own, which is destroyed on return, so nothing a script
 * defines reaches the next one. The heap carries the result as its user data, and that is how the
 * native callback finds where to store messages.
 */
#include "ui/web/PageScript.hpp"

#include <duktape.h>

#include <memory>

namespace ozm {
namespace {

// Registered with one argument, so index 0 exists even for a bare call, which then stores
// "undefined".
duk_ret_t receiveMessage(duk_context* context) {
    duk_memory_functions heap;
    duk_get_memory_functions(context, &heap);
    static_cast<ScriptResult*>(heap.udata)->messages.emplace_back(duk_safe_to_string(context, 0));
    return 0;
}

/// Takes the value on top of the stack and makes it `object.property` for scripts.
void publish(duk_context* context, const char* object, const char* property) {
    // The object is new on each call and replaces a global of the same name, so a second property
    // published on one object would drop the first.
    duk_push_object(context);
    // Duktape takes the property's value from the top, so the object has to go beneath it.
    duk_swap_top(context, -2);
    duk_put_prop_string(context, -2, property);
    duk_put_global_string(context, object);
}

}  // namespace

ScriptResult runPageScript(const std::string& script, const std::string& address) {
    ScriptResult result;
    const std::unique_ptr<duk_context, decltype(&duk_destroy_heap)> heap(
        duk_create_heap(nullptr, nullptr, nullptr, &result, nullptr), duk_destroy_heap);
    duk_context* context = heap.get();

    duk_push_string(context, kUserAgent);
    publish(context, "navigator", "userAgent");
    duk_push_string(context, address.c_str());
    publish(context, "location", "href");
    duk_push_c_function(context, receiveMessage, 1);
    publish(context, "Game", "call");

    // A failed script leaves its error on the stack. Messages sent before the failure stay in the
    // result.
    if (duk_peval_string(context, script.c_str()) != 0) result.error = duk_safe_to_string(context, -1);
    return result;
}

}  // namespace ozm
