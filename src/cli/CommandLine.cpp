#include "cli/CommandLine.h"

#include "core/check/CheckReport.h"
#include "core/files/FileText.h"
#include "core/read/PageRead.h"

#include <QCoreApplication>
#include <QString>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kCheckOption = "--check";
constexpr std::string_view kJsonOption = "--json";
constexpr std::string_view kHelpOption = "--help";
constexpr std::string_view kVersionOption = "--version";
constexpr std::string_view kStandardInput = "-";
constexpr int kUsageStatus = 2;

// The usage text, translated like the table (context "CommandLine").
constexpr const char* kUsage = QT_TRANSLATE_NOOP(
    "CommandLine", "Usage: htmlpallux [--check [--json] FILE...] [--help] [--version]\n"
                   "\n"
                   "Without arguments, opens the window.\n"
                   "\n"
                   "  --check FILE...  for each HTML page or style sheet (- for standard input),\n"
                   "                   print its page colours in each scheme, where each came\n"
                   "                   from, and the WCAG 2 verdict of every pair the contrast\n"
                   "                   check rates; local sheets it links by relative path are\n"
                   "                   read too, nothing is fetched from the network\n"
                   "  --json           the same as JSON\n"
                   "  --help           print this and exit\n"
                   "  --version        print the version and exit\n"
                   "\n"
                   "Exit status of --check: 0 when every pair passes AA, 1 when one fails,\n"
                   "2 when a file cannot be read or holds no page colours.\n");

std::string WhyNotRead(files::FileText::Outcome outcome, const check::Translate& translate) {
    using Outcome = files::FileText::Outcome;
    const auto text = [&](const char* english) {
        return QString::fromStdString(translate ? translate(english) : std::string(english));
    };
    switch (outcome) {
    case Outcome::Read:
        break;
    case Outcome::Missing:
        return text(QT_TRANSLATE_NOOP("CheckTable", "no such file")).toStdString();
    case Outcome::NotReadable:
        return text(QT_TRANSLATE_NOOP("CheckTable", "it cannot be read")).toStdString();
    case Outcome::NotRegular:
        return text(QT_TRANSLATE_NOOP("CheckTable",
                                      "not a regular file: a folder, pipe, device or socket"))
            .toStdString();
    case Outcome::TooBig:
        return text(QT_TRANSLATE_NOOP("CheckTable", "larger than %1 MB"))
            .arg(files::kFileMostBytes >> 20)
            .toStdString();
    case Outcome::TooSlow:
        return text(QT_TRANSLATE_NOOP("CheckTable", "not read within %1 seconds"))
            .arg(files::kFileMostTime.count() / 1000)
            .toStdString();
    }
    return {};
}

check::FileCheck CheckFile(const std::string& name, const check::Translate& translate) {
    const bool standardInput = name == kStandardInput;
    const files::FileText text =
        standardInput ? files::ReadStandardInput() : files::ReadFileText(name);
    if (text.outcome != files::FileText::Outcome::Read) {
        return {name, check::FileStatus::Unreadable, WhyNotRead(text.outcome, translate), {}};
    }
    // Sheets linked from standard input are looked for in the working folder.
    const reader::SheetLoader loader = files::LocalSheetLoader(standardInput ? "" : name);
    return check::CheckedFile(name, reader::ReadPastedText(text.text, loader), translate);
}

// The table's texts in the language of the translations installed; none
// without an application object.
std::string TableText(const char* english) {
    return QCoreApplication::translate(check::kTableContext, english).toStdString();
}

// A text of the command line in the user's language, where translations are
// installed.
std::string CommandLineText(const char* english) {
    return QCoreApplication::translate("CommandLine", english).toStdString();
}

int Usage(std::FILE* err, const std::string& problem) {
    const std::string usage = CommandLineText(kUsage);
    std::fprintf(err, "htmlpallux: %s\n%s", problem.c_str(), usage.c_str());
    return kUsageStatus;
}

void Write(std::FILE* stream, std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stream);
}

} // namespace

bool WantsCommandLine(Arguments arguments) {
    if (arguments.size() < 2) {
        return false;
    }
    const std::string_view first = arguments[1];
    return first == kCheckOption || first == kJsonOption || first == kHelpOption ||
           first == kVersionOption;
}

int RunCommandLine(Arguments arguments, std::FILE* out, std::FILE* err) {
    bool check = false;
    bool json = false;
    bool optionsEnded = false;
    std::vector<std::string> names;
    for (const std::string_view argument : arguments.subspan(1)) {
        if (optionsEnded || argument == kStandardInput || !argument.starts_with('-')) {
            names.emplace_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == kHelpOption) {
            Write(out, CommandLineText(kUsage));
            return 0;
        } else if (argument == kVersionOption) {
            Write(out, "htmlpallux " PALLUX_VERSION "\n");
            return 0;
        } else if (argument == kCheckOption) {
            check = true;
        } else if (argument == kJsonOption) {
            json = true;
        } else {
            return Usage(err, QCoreApplication::translate("CommandLine", "unknown option %1")
                                  .arg(QString::fromUtf8(argument.data(),
                                                         static_cast<qsizetype>(argument.size())))
                                  .toStdString());
        }
    }
    if (!check) {
        return Usage(err, CommandLineText(QT_TRANSLATE_NOOP(
                              "CommandLine", "--json and file names go with --check")));
    }
    if (names.empty()) {
        return Usage(err,
                     CommandLineText(QT_TRANSLATE_NOOP(
                         "CommandLine", "--check needs at least one file (- for standard input)")));
    }
    std::vector<check::FileCheck> checked;
    checked.reserve(names.size());
    // The JSON's keys and values are fixed; its messages stay English too.
    const check::Translate translate = json ? check::Translate() : check::Translate(TableText);
    for (const std::string& name : names) {
        checked.push_back(CheckFile(name, translate));
    }
    Write(out, json ? check::CheckJson(checked) : check::CheckTable(checked, translate));
    return check::CheckExitStatus(checked);
}
