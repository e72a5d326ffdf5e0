// Emacs with eglot, run in batch, against `corvane lsp` through the README's set-up.

#include <gtest/gtest.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <filesystem>

#include "app/lsp/editor_run.h"
#include "app/run_corvane.h"
#include "services/temp_dir.h"

namespace corvane::testing {
namespace {

// Loads the recipe, then does what a user does, running the command loop's hooks as commands would
// and reading the server until what is looked for has come. Writes what it got as JSON.
const char* kScript = R"elisp(;;; -*- lexical-binding: t -*-
(require 'cl-lib)
(require 'json)
(require 'xref)
(defvar corvane-root (getenv "CORVANE_ROOT"))
(defvar corvane-result nil)
(defun corvane-note (key value) (push (cons key value) corvane-result))
(defun corvane-settle (predicate)
  "Run the command loop's hooks and read the server until PREDICATE holds; give up after 5000 looks."
  (let ((looks 0))
    (while (and (not (funcall predicate)) (< looks 5000))
      (run-hooks 'post-command-hook)
      (accept-process-output nil 0.02)
      (setq looks (1+ looks)))
    (funcall predicate)))
(defun corvane-place (position)
  (save-excursion (goto-char position) (vector (1- (line-number-at-pos)) (- (point) (line-beginning-position)))))
(defun corvane-places (items)
  "The file name and line of each xref item."
  (vconcat (mapcar (lambda (item)
                     (let ((location (xref-item-location item)))
                       (vector (file-name-nondirectory (xref-file-location-file location))
                               (xref-location-line location))))
                   items)))
(defun corvane-visit (file)
  (find-file (expand-file-name file corvane-root))
  (corvane-settle (lambda () (eglot-current-server))))
(load (getenv "CORVANE_RECIPE") nil t)

(corvane-visit "broken.vhd")
(corvane-settle #'flymake-diagnostics)
(corvane-note 'diagnostics
              (vconcat (mapcar (lambda (d) (vector (corvane-place (flymake-diagnostic-beg d))
                                                   (corvane-place (flymake-diagnostic-end d))
                                                   (flymake-diagnostic-text d)))
                               (flymake-diagnostics))))
;; CheckOnChange is off: the fixed error goes only when the file is saved.
(goto-char (point-min))
(search-forward "in bit")
(insert ");")
(save-buffer)
(corvane-settle (lambda () (null (flymake-diagnostics))))
(corvane-note 'afterSave (length (flymake-diagnostics)))

(corvane-visit "top.vhd")
(goto-char (point-min))
(search-forward "counted <= Counter")
(let (hover)
  (eglot-hover-eldoc-function (lambda (text &rest _) (setq hover text)))
  (corvane-settle (lambda () hover))
  (corvane-note 'hover (and hover (substring-no-properties hover))))
(corvane-note 'definitions (corvane-places (xref-backend-definitions 'eglot (xref-backend-identifier-at-point 'eglot))))
(goto-char (point-min))
(search-forward "work.blink")
(corvane-note 'references (corvane-places (xref-backend-references 'eglot (xref-backend-identifier-at-point 'eglot))))
(goto-char (point-min))
(search-forward "begin\n")
(insert "  counted <= counter_v")
;; The key the README names, as the user presses it.
(corvane-note 'completionKey (symbol-name (key-binding (kbd "M-TAB"))))
(call-interactively (key-binding (kbd "M-TAB")))
(corvane-note 'completed (buffer-substring-no-properties (line-beginning-position) (point)))

;; No configuration above the file: no server is started for it, and nothing fails.
(find-file (expand-file-name "lonely.vhd" (getenv "CORVANE_LONELY")))
(dotimes (_ 50) (run-hooks 'post-command-hook) (accept-process-output nil 0.02))
(corvane-note 'lonelyServer (and (eglot-current-server) t))
(corvane-note 'lonelyManaged (and (bound-and-true-p eglot--managed-mode) t))

;; The end of a session as eglot asks for it; eglot itself kills the process right after.
(let* ((server (with-current-buffer (get-file-buffer (expand-file-name "top.vhd" corvane-root))
                 (eglot-current-server)))
       (process (jsonrpc--process server)))
  (corvane-note 'shutdown (jsonrpc-request server :shutdown nil))
  (jsonrpc-notify server :exit nil)
  (corvane-settle (lambda () (memq (process-status process) '(exit signal))))
  (corvane-note 'exit (vector (symbol-name (process-status process)) (process-exit-status process))))
(with-temp-file (getenv "CORVANE_OUT") (insert (json-encode corvane-result)))
(kill-emacs 0)
)elisp";

// Debian's elpa-eglot, of any version.
bool hasEglot() {
  // The overload with an error code is used so that a missing folder gives an empty iteration, and
  // the answer false, where the other overload would throw.
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator("/usr/share/emacs/site-lisp/elpa", ignored))
    if (entry.path().filename().string().starts_with("eglot-")) return true;
  return false;
}

// One Emacs run does all the steps and writes its notes as a single JSON object at the end; the
// checks below read that object. A step that stops the script therefore leaves no result at all,
// and Emacs's own messages are the place to look. Places noted by `corvane-place` count lines from
// zero, those from xref from one.
TEST(EmacsEndToEnd, DiagnosticsSaveHoverDefinitionReferencesCompletionAndNoConfiguration) {
  if (::access("/usr/bin/emacs", X_OK) != 0) GTEST_SKIP() << "Emacs is not installed";
  if (!hasEglot()) GTEST_SKIP() << "eglot is not installed";
  TempDir dir;
  // The temporary folder is both the parent of the project and the editor's home, so the state
  // Emacs writes stays outside the project's own folder.
  EditorProject project = writeEditorProject(dir.path());
  const std::string recipeText = readmeRecipe("elisp");
  // `readmeRecipe` gives an empty text when the README has no such block, which this check catches
  // before Emacs is started without a server set up.
  ASSERT_NE(recipeText.find("eglot-server-programs"), std::string::npos) << recipeText;
  std::string recipe = dir.write("recipe.el", recipeText);
  std::string script = dir.write("script.el", kScript);
  std::string out = dir / "result.json";
  // The script reads its paths from these variables: the two folders, the recipe it loads before
  // it visits a file, and the file its result goes to.
  EditorRun run = runEditor({"emacs", "--batch", "-l", script},
                            project.root, dir.path(),
                            {"CORVANE_ROOT=" + project.root, "CORVANE_LONELY=" + project.lonely,
                             "CORVANE_RECIPE=" + recipe, "CORVANE_OUT=" + out});
  ASSERT_TRUE(run.exited) << run.messages;
  const std::string text = readFileText(out);
  // The result file is written just before `kill-emacs`, so an empty text means that the script
  // did not get that far.
  ASSERT_FALSE(text.empty()) << "Emacs wrote no result:\n" << run.messages;
  nlohmann::json result = nlohmann::json::parse(text);

  // The error is the ";" missing at the end of the port clause's line, on the line's last word,
  // with the server's name.
  ASSERT_EQ(result["diagnostics"].size(), 1u) << result;
  EXPECT_EQ(result["diagnostics"][0][0], nlohmann::json::parse("[1, 15]"));
  EXPECT_EQ(result["diagnostics"][0][1], nlohmann::json::parse("[1, 18]"));
  // `rfind` from position 0 matches at the start alone, so this tests a prefix and leaves the rest
  // of the message open.
  EXPECT_EQ(result["diagnostics"][0][2].get<std::string>().rfind("corvane: unexpected", 0), 0u) << result;
  // The script closed the port clause in the buffer and saved; with `CheckOnChange: false` it is
  // the save that clears the list.
  EXPECT_EQ(result["afterSave"], 0);
  EXPECT_NE(result["hover"].get<std::string>().find("Counter_Value : integer"), std::string::npos) << result;
  // xref counts lines from one: the signal is declared on the fifth line of `top.vhd`.
  EXPECT_EQ(result["definitions"], nlohmann::json::parse(R"([["top.vhd", 5]])"));
  // Eglot asks for the declaration too: the entity's, then its instantiation.
  EXPECT_EQ(result["references"], nlohmann::json::parse(R"([["blinker.vhd", 1], ["top.vhd", 9]])"));
  EXPECT_EQ(result["completionKey"], "completion-at-point");
  // The typed `counter_v` is replaced by the declared spelling, not merely lengthened.
  EXPECT_EQ(result["completed"], "  counted <= Counter_Value");
  // Elisp's nil is written as JSON null, so null here means no server, and below no managed mode,
  // for the file outside a project.
  EXPECT_EQ(result["lonelyServer"], nullptr) << result;
  EXPECT_EQ(result["lonelyManaged"], nullptr) << result;
  EXPECT_EQ(run.messages.find("Error in"), std::string::npos) << run.messages;
  // A file without a configuration above it is left alone, so not even the server's notice about
  // the missing file may show up.
  EXPECT_EQ(run.messages.find("There is no configuration file"), std::string::npos) << run.messages;
  EXPECT_EQ(result["shutdown"], nullptr);
  // Status `exit` with 0 is a normal end; a process killed by a signal would read `signal`. The
  // script waits for either before it notes this.
  EXPECT_EQ(result["exit"], nlohmann::json::parse(R"(["exit", 0])"));
}

}  // namespace
}  // namespace corvane::testing
