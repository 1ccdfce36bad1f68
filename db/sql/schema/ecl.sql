-- The exams each clinic performs: the exam's `sequencia` and its description when it was linked.
CREATE TABLE ecl (
  eclcli  INTEGER NOT NULL,
  eclcod  INTEGER NOT NULL,
  eclnom  VARCHAR(100),
  CONSTRAINT pk_ecl PRIMARY KEY (eclcli, eclcod)
);
