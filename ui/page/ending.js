// The end of a run, once the quiz has asked to quit: the question screen and
// the menu go, the menu lets go of Back (and of its history entry), and the
// window closes where the browser allows a script to close it.  Where it
// does not, the ended screen says so plainly, one Back leaves the app, and a
// screen reader hears "The quiz has ended".

import * as TEXT from './edition.js';

export async function endRun({ leaveMenu }) {
  const byId = (id) => document.getElementById(id);
  byId('QuizScreen').hidden = true;
  byId('TopicMenu').hidden = true;
  await leaveMenu();
  window.close();
  // A window that closes reports it at once; this one stays open.
  byId('EndedStaysOpen').hidden = window.closed;
  byId('EndedScreen').hidden = false;
  document.title = TEXT.endedTitle;
  byId('EndedTitle').focus();
}
