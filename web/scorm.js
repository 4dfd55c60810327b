// SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
//
// SPDX-License-Identifier: MIT

// Hands the result to the learning platform that opened the page, through the SCORM 1.2 run-time it
// offers, so that it reaches the teacher's grade book. Where no platform offers one, the quiz plays as
// a plain page and this script does nothing. The program tells the page when it has started, when it
// shows the count and each answer, and when it has ended, and knows nothing of any platform.
(function () {
  'use strict';

  // What the record cannot do without; the platform's other calls are made where it has them.
  const needed = ['LMSInitialize', 'LMSSetValue', 'LMSCommit'];
  // How far up its frames the run-time's own search looks for the platform.
  const levelsUp = 7;
  const notice = 'Результат не вдалося зберегти на навчальній платформі. Повідомте про це викладача.';
  // The options of a question by row, as a choice's response names them.
  const optionNames = 'abcd';
  // What an answer needs of the platform's interactions for a teacher's report of each question.
  const answerParts = ['id', 'type', 'student_response', 'result'];

  // A window of another site may not be looked into: the platform is then not found there.
  function apiAbove(start) {
    let win = start;
    try {
      for (let level = 0; win && level <= levelsUp; level++) {
        if (win.API)
          return win.API;
        if (win.parent === win)
          break;
        win = win.parent;
      }
    } catch (error) {
      return null;
    }
    return null;
  }

  // Without these calls nothing could be recorded: such an API is taken as none.
  function platformApi() {
    let api = apiAbove(window);
    if (!api && window.opener)
      api = apiAbove(window.opener);
    if (!api)
      return null;
    const missing = needed.filter(function (name) { return typeof api[name] !== 'function'; });
    if (missing.length) {
      console.warn('The learning platform offers no ' + missing.join(', ') + ': the result is not sent to it.');
      return null;
    }
    return api;
  }

  const api = platformApi();
  if (!api)
    return;

  function has(name) {
    return typeof api[name] === 'function';
  }

  // Whether the platform's session is open: from a taken LMSInitialize to the end.
  let talking = false;
  let started = 0;
  let recorded = false;
  let faulted = false;

  function tellStudent() {
    if (faulted)
      return;
    faulted = true;
    const element = document.getElementById('platform-notice');
    if (element)
      element.textContent = notice;
  }

  function lastError() {
    let code = '';
    let text = '';
    try {
      if (has('LMSGetLastError'))
        code = String(api.LMSGetLastError());
      if (has('LMSGetErrorString'))
        text = String(api.LMSGetErrorString(code));
    } catch (error) {
      text = String(error);
    }
    return code + ' ' + text;
  }

  function described(name, argument, value) {
    return name + '(' + [argument, value].filter(function (a) { return a !== undefined; })
                                         .map(function (a) { return JSON.stringify(a); }).join(', ') + ')';
  }

  // Whether the platform took the call: it answers the string "true", or the boolean in some run-times.
  // A call refused or thrown is said in the console; unless quiet, the student is told too that the
  // result was not kept.
  function attempt(name, argument, value, quiet) {
    let thrown = null;
    try {
      if (String(value === undefined ? api[name](argument) : api[name](argument, value)) === 'true')
        return true;
    } catch (error) {
      thrown = error;
    }
    const said = 'The learning platform did not take ' + described(name, argument, value) +
                 (thrown ? ', it threw ' + thrown : '') + '; its last error: ' + lastError();
    if (quiet) {
      console.warn(said);
    } else {
      console.error(said);
      tellStudent();
    }
    return false;
  }

  function call(name, argument, value) {
    return attempt(name, argument, value, false);
  }

  function valueOf(element) {
    if (!has('LMSGetValue'))
      return '';
    try {
      return String(api.LMSGetValue(element));
    } catch (error) {
      console.warn('The learning platform threw on LMSGetValue(' + JSON.stringify(element) + '): ' + error);
      return '';
    }
  }

  // The pass mark the teacher set, in percent; anything else is no pass mark.
  function masteryScore() {
    const text = valueOf('cmi.student_data.mastery_score').trim();
    if (!/^\d+(\.\d+)?$/.test(text) || Number(text) > 100)
      return null;
    return Number(text);
  }

  // A platform's page may end the session itself, as its own page goes: there is nothing left to tell.
  function endedByPlatform() {
    if (!has('LMSGetValue') || !has('LMSGetLastError'))
      return false;
    try {
      api.LMSGetValue('cmi.core.lesson_status');
      return String(api.LMSGetLastError()) !== '0';
    } catch (error) {
      return true;
    }
  }

  function padded(number, digits) {
    return String(number).padStart(digits, '0');
  }

  // SCORM 1.2's HHHH:MM:SS.SS.
  function sessionTime() {
    const hundredths = Math.floor((Date.now() - started) / 10);
    return padded(Math.min(9999, Math.floor(hundredths / 360000)), 4) + ':' +
           padded(Math.floor(hundredths / 6000) % 60, 2) + ':' + padded(Math.floor(hundredths / 100) % 60, 2) +
           '.' + padded(hundredths % 100, 2);
  }

  // SCORM 1.2's HH:MM:SS, on the student's clock.
  function timeOfDay(moment) {
    return [moment.getHours(), moment.getMinutes(), moment.getSeconds()].map(function (part) {
      return padded(part, 2);
    }).join(':');
  }

  // One interaction for each question, in order, where the platform keeps them; a platform that has
  // none, or refuses one, still has the score, and the student is not troubled with it.
  function recordAnswers(answers) {
    const children = valueOf('cmi.interactions._children').split(',').map(function (part) { return part.trim(); });
    if (!answerParts.every(function (part) { return children.includes(part); })) {
      console.info('The learning platform keeps no answers (cmi.interactions._children: ' + children + ').');
      return;
    }
    // The answers are handed in together, when the results page shows.
    const handedIn = timeOfDay(new Date());
    answers.every(function (answer, index) {
      const parts = [
        ['id', 'question-' + (index + 1)],
        ['time', handedIn],
        ['type', 'choice'],
        ['correct_responses.0.pattern', optionNames[answer.right - 1]],
        ['weighting', '1'],
        // An unanswered choice is an empty response.
        ['student_response', answer.marked ? optionNames[answer.marked - 1] : ''],
        ['result', answer.marked === answer.right ? 'correct' : 'wrong'],
      ].filter(function (part) { return children.includes(part[0].split('.')[0]); });
      return parts.every(function (part) {
        return attempt('LMSSetValue', 'cmi.interactions.' + index + '.' + part[0], part[1], true);
      });
    });
  }

  function start() {
    if (started)
      return;
    started = Date.now();
    talking = call('LMSInitialize', '');
    if (talking)
      call('LMSSetValue', 'cmi.core.lesson_status', 'incomplete');
  }

  // The score in percent, as platforms grade it and hold it against their pass mark.
  function record(result) {
    if (!talking || recorded)
      return;
    recorded = true;
    const percent = Math.round(100 * result.score / result.maximum);
    const mastery = masteryScore();
    let status = 'completed';
    if (mastery !== null)
      status = percent >= mastery ? 'passed' : 'failed';
    call('LMSSetValue', 'cmi.core.score.raw', String(percent));
    call('LMSSetValue', 'cmi.core.score.min', '0');
    call('LMSSetValue', 'cmi.core.score.max', '100');
    call('LMSSetValue', 'cmi.core.lesson_status', status);
    recordAnswers(result.answers || []);
    call('LMSSetValue', 'cmi.core.session_time', sessionTime());
    call('LMSCommit', '');
  }

  // Once, on ЗАКРИТИ or when the student leaves, with the whole session's time; left before the count,
  // the attempt stays incomplete. Without LMSFinish, a commit keeps the time.
  function finish() {
    if (!talking)
      return;
    talking = false;
    if (endedByPlatform()) {
      console.info('The learning platform had ended the session already.');
      return;
    }
    call('LMSSetValue', 'cmi.core.session_time', sessionTime());
    if (has('LMSFinish'))
      call('LMSFinish', '');
    else
      call('LMSCommit', '');
  }

  window.addEventListener('quizstarted', start);
  window.addEventListener('quizfinished', function (event) { record(event.detail); });
  window.addEventListener('quizclosed', finish);
  window.addEventListener('pagehide', finish);
})();
