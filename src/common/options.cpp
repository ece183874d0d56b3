/*
 * The single Options instance, built with every option 0 on first call.
 */
#include "common/options.h"

Options& AppOptions() {
    static Options options;
    return options;
}
