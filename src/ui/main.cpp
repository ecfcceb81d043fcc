/*
 * Runs the editor through RunGuarded and returns its result as the exit code.
 */
#include "EditorApplication.h"

int main(int argc, char **argv)
{
    return marlo::RunGuarded([&] { return marlo::RunEditor(argc, argv); });
}
