/*
 * Starts a program that lies beside the test's own and talks with it line by line over a socket
 * pair, which serves as its standard input and output. DriveChild builds on this as question and
 * answer: one command goes out, one JSON line comes back, so the two stay in step only if each
 * answer is read. finish ends the talk and collects the exit status; kill does so by force and
 * also runs from the destructor.
 */
#include "play/Child.h"

#include "runtime/core/Error.h"
#include "runtime/core/Files.h"
#include "runtime/core/Strings.h"
#include "support/Json.h"

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

namespace quarn::test {

namespace {

/// A test gets no tutorial unless it asks for one.
std::vector<std::string> withoutTutorial(std::vector<std::string> arguments)
{
    const auto settlesIt = [](const std::string& word) {
        return word.starts_with("--tutorial") || word == "--gateway";
    };
    if (std::ranges::none_of(arguments, settlesIt))
        arguments.insert(arguments.end(), {"--tutorial", "none"});
    return arguments;
}

} // namespace

Child::Child(std::string_view program, const std::vector<std::string>& arguments)
{
    std::vector<std::string> words{concat(files::programDir(), '/', program)};
    words.insert(words.end(), arguments.begin(), arguments.end());
    // These pointers lead into the strings of `words`, which must stay unchanged until the spawn.
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        throw Error("cannot make a socket pair");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copies made by dup2 lose the close-on-exec flag, while the original ends keep it and do
    // not reach the program.
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    const int failure = posix_spawn(&m_process, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // If the test kept this end open, readLine would wait forever on a child that has died.
    close(ends[1]);
    m_socket = ends[0];
    if (failure != 0)
        throw Error("cannot start " + words[0]);
}

void Child::writeLine(std::string_view line) const
{
    const std::string bytes = concat(line, '\n');
    // Without MSG_NOSIGNAL, writing to an ended child would raise SIGPIPE and end the test itself.
    if (::send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) != std::ssize(bytes))
        throw Error("the child has ended");
}

std::string Child::readLine() const
{
    std::string line;
    // Reading single bytes leaves whatever follows the newline in the socket for the next call.
    for (char byte = 0; read(m_socket, &byte, 1) == 1; line += byte) {
        if (byte == '\n')
            return line;
    }
    throw Error("the child has ended");
}

int Child::finish()
{
    int status = 0;
    shutdown(m_socket, SHUT_WR);
    // Setting the id to -1 keeps the destructor's kill from acting on a process that is already
    // collected.
    waitpid(std::exchange(m_process, -1), &status, 0);
    close(m_socket);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void Child::kill()
{
    // The guard matters: a signal sent to process -1 goes to every process that the user may
    // signal.
    if (m_process > 0) {
        ::kill(m_process, SIGKILL);
        finish();
    }
}

SandboxChild::SandboxChild(const std::vector<std::string>& arguments)
    : Child("quarn-sandbox", withoutTutorial(arguments))
{
    const std::string line = readLine();
    m_address = line.substr(line.find("http://"));
}

DriveChild::DriveChild(const std::vector<std::string>& arguments)
    : Child("quarn-drive", withoutTutorial(arguments))
{}

Value DriveChild::run(std::string_view script) const
{
    Value answer;
    for (const std::string& line : split(script, "\n")) {
        const std::string_view command = trimWhitespace(line);
        if (command.empty())
            continue;
        writeLine(command);
        // An apostrophe in a shown text must not pass for a quote.
        answer = json(replaceAll(readLine(), "'", "\\u0027"));
        if (!answer["ok"].flag())
            throw Error(concat(command, ": ", answer["error"].text()));
    }
    return answer;
}

std::string DriveChild::text(std::string_view path) const
{
    return run(concat("text ", path))["text"].text();
}

bool DriveChild::has(std::string_view path) const
{
    return run(concat("count ", path))["count"].flag();
}

void DriveChild::enterGame(std::string_view commander) const
{
    run("wait 1000\ntap skipBtn\ntap startBtn\nwait 500");
    if (has("Login_CreatePlayerMC"))
        run(concat("fill Login_CreatePlayerMC/txt ", commander, "\ntap registerBtn\nwait 500"));
    if (!has("Main_MC"))
        run("key back");
}

} // namespace quarn::test
