CREATE TABLE tme (
  empreg  INTEGER NOT NULL,
  tmecod  INTEGER NOT NULL,
  tmemac  DATE NOT NULL,
  tmedia  DATE NOT NULL,
  tmeemp  INTEGER DEFAULT 0 NOT NULL,
  tmeman  VARCHAR(5),
  tmealm  VARCHAR(5),
  tmetde  VARCHAR(5),
  tmesda  VARCHAR(5),
  tmesit  SMALLINT DEFAULT 0 NOT NULL,
  tmethe  SMALLINT DEFAULT 0 NOT NULL,
  -- The weekday and the condition in words, as the lists and the shift report show them; written by the
  -- database from tmedia and tmesit.
  tmeext  VARCHAR(3),
  tmesex  VARCHAR(15),
  CONSTRAINT pk_tme PRIMARY KEY (empreg, tmecod, tmemac, tmedia)
);
