// SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
//
// SPDX-License-Identifier: MIT

// Hands the result to the learning platform that opened the page, through the SCORM 1.2 run-time it
// offers, so that it reaches the teacher's grade book. Where no platform offers one, the quiz plays as
// a plain page and this script does nothing. The program tells the page when it has started, when it
// shows the count and when it has ended, and knows nothing of any platform.
(function () {
  'use strict';

  const functions = ['LMSInitialize', 'LMSFinish', 'LMSGetValue', 'LMSSetValue', 'LMSCommit', 'LMSGetLastError',
                     'LMSGetErrorString'];
  // How far up its frames the run-time's own search looks for the platform.
  const levelsUp = 7;
  const notice = 'Результат не вдалося зберегти на навчальній платформі. Повідомте про це викладача.';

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

  // Half an API would leave the platform's record half written: it is taken as none.
  function platformApi() {
    let api = apiAbove(window);
    if (!api && window.opener)
      api = apiAbove(window.opener);
    if (!api || functions.some(function (name) { return typeof api[name] !== 'function'; }))
      return null;
    return api;
  }

  const api = platformApi();
  if (!api)
    return;

  // Whether the platform's session is open: from a taken LMSInitialize to LMSFinish.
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

  function fault(what, thrown) {
    let code = '';
    let text = '';
    try {
      code = String(api.LMSGetLastError());
      text = String(api.LMSGetErrorString(code));
    } catch (error) {
      text = String(error);
    }
    console.error('The learning platform did not take ' + what + (thrown ? ', it threw ' + thrown : '') +
                  '; its last error: ' + code + ' ' + text);
    tellStudent();
  }

  // Whether the platform took the call: it answers the string "true", or the boolean in some run-times.
  function call(name, argument, value) {
    const what = name + '(' + [argument, value].filter(function (a) { return a !== undefined; })
                                               .map(function (a) { return JSON.stringify(a); }).join(', ') + ')';
    try {
      if (String(value === undefined ? api[name](argument) : api[name](argument, value)) === 'true')
        return true;
      fault(what);
    } catch (error) {
      fault(what, error);
    }
    return false;
  }

  function valueOf(element) {
    try {
      return String(api.LMSGetValue(element));
    } catch (error) {
      fault('LMSGetValue(' + JSON.stringify(element) + ')', error);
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

  function start() {
    if (started)
      return;
    started = Date.now();
    talking = call('LMSInitialize', '');
    if (talking)
      call('LMSSetValue', 'cmi.core.lesson_status', 'incomplete');
  }

  function record(score, maximum) {
    if (!talking || recorded)
      return;
    recorded = true;
    const mastery = masteryScore();
    let status = 'completed';
    if (mastery !== null)
      status = 100 * score / maximum >= mastery ? 'passed' : 'failed';
    call('LMSSetValue', 'cmi.core.score.raw', String(score));
    call('LMSSetValue', 'cmi.core.score.min', '0');
    call('LMSSetValue', 'cmi.core.score.max', String(maximum));
    call('LMSSetValue', 'cmi.core.lesson_status', status);
    call('LMSSetValue', 'cmi.core.session_time', sessionTime());
    call('LMSCommit', '');
  }

  // Once, on ЗАКРИТИ or when the student leaves; left before the count, the attempt stays incomplete.
  function finish() {
    if (!talking)
      return;
    talking = false;
    if (!recorded)
      call('LMSSetValue', 'cmi.core.session_time', sessionTime());
    call('LMSFinish', '');
  }

  window.addEventListener('quizstarted', start);
  window.addEventListener('quizfinished', function (event) { record(event.detail.score, event.detail.maximum); });
  window.addEventListener('quizclosed', finish);
  window.addEventListener('pagehide', finish);
})();
