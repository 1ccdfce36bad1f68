CREATE TABLE epi (
  epicod  INTEGER NOT NULL,
  epinom  VARCHAR(100),
  epinca  VARCHAR(20),
  CONSTRAINT pk_epi PRIMARY KEY (epicod)
);
