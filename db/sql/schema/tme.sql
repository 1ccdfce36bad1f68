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
  -- The weekday and the condition in words, as the lists and the shift report show them.
  tmeext  COMPUTED BY (DECODE(EXTRACT(WEEKDAY FROM tmedia), 0, 'DOM', 1, 'SEG', 2, 'TER', 3, 'QUA', 4, 'QUI',
                              5, 'SEX', 6, 'SAB')),
  tmesex  COMPUTED BY (DECODE(tmesit, 0, 'NORMAL', 1, 'DESCANSO', 2, 'COMPENSAÇÃO', 3, 'FERIADO',
                              4, 'INTERVALO', 5, 'DESC. SIMPLES', '')),
  CONSTRAINT pk_tme PRIMARY KEY (empreg, tmecod, tmemac, tmedia)
);
