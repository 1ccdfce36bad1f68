CREATE TABLE fcu (
  fcuemp  INTEGER NOT NULL,
  fcucod  INTEGER NOT NULL,
  fcumac  DATE NOT NULL,
  fcuseq  INTEGER NOT NULL,
  fcucrs  INTEGER DEFAULT 0 NOT NULL,
  fcudsc  VARCHAR(50),
  fcuins  VARCHAR(30),
  fcudco  DATE,
  fcucho  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  -- The course's content and registration number.
  fcuctd  VARCHAR(250),
  fcunmr  VARCHAR(40)
);
