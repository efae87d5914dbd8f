/*
 * Runs the sandbox as a program of its own. It reads the command line, starts the server, prints
 * its address and sleeps until SIGINT or SIGTERM; leaving the block then destroys the sandbox,
 * which stops it. An `Error` while starting is printed and gives exit code 1.
 */
#include "runtime/device/Device.h"
#include "sandbox/Sandbox.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>

int main(int argc, char** argv)
{
    quarn::sandbox::Options options{.dataDir = quarn::Device::dataDir()};

    CLI::App app("The stand-in server of Quarn, for several clients on this machine.");
    app.add_option("--port", options.port, "Port on 127.0.0.1; 0 takes a free one")->check(CLI::Range(0, 65535));
    app.add_option("--data-dir", options.dataDir, "Folder of the saved world")->capture_default_str();
    app.add_option("--seed", options.seed, "Fixes every roll of chance in a new world");
    app.add_flag("--veterans", options.veterans, "New commanders start with a developed base");
    std::string tutorial = "short";
    app.add_option("--tutorial", tutorial, "The chain of tasks that new commanders are led through")
        ->check(CLI::IsMember(quarn::sandbox::tutorialNames()))
        ->capture_default_str();
    // Returns from `main` on a bad argument or `--help`. After it `tutorial` is one of the known
    // names, so the lookup below cannot miss.
    CLI11_PARSE(app, argc, argv);
    options.tutorial = quarn::sandbox::tutorialNames().at(tutorial);

    // Blocked before any thread starts, these signals reach only the wait below.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    try {
        const quarn::sandbox::Sandbox sandbox(options);
        // `std::endl` flushes, so a program reading the address through a pipe gets it at once.
        std::cout << sandbox.address() << std::endl;
        int signal = 0;
        sigwait(&endings, &signal);
        return 0;
    } catch (const quarn::Error& error) {
        std::cerr << "quarn-sandbox: " << error.what() << '\n';
        return 1;
    }
}
